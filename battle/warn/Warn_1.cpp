/*
 * Places the marker at fromPos once the base has set data.
 */
#include "battle/warn/Warn_1.h"

#include "engine/core/Object.h"

void Warn_1::onInit(const BaseDataPtr& payload) {
    WarnUnit::onInit(payload);
    if (data) object().transform().setPosition(data->fromPos);
}
