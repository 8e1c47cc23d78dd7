/*
 * Lets the base look the row up first, since addTrapEmitter makes nothing without it.
 */
#include "battle/trap/TrapMod_1.h"

void TrapMod_1::onInit(const BaseDataPtr& data) {
    TrapMod::onInit(data);
    addTrapEmitter();
}
