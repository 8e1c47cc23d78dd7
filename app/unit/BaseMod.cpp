/*
 * Starts and stops a module so that it listens during onInit but no longer during onRemove.
 */
#include "app/unit/BaseMod.h"

void BaseMod::init(const BaseDataPtr& data) {
    addListener();
    onInit(data);
}

void BaseMod::remove() {
    removeListener();
    onRemove();
}
