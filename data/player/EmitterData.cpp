/*
 * Fills a pooled spawn record from its arguments, then decodes the row's pattern numbers according
 * to the emitter type.
 */
#include "data/player/EmitterData.h"

#include <cmath>

#include "app/event/PayloadPool.h"
#include "data/tables/TableData.h"

std::shared_ptr<EmitterData> EmitterData::create(int id, engine::Vec3 fromPos, engine::Vec3 toPos, engine::Vec2 dir) {
    auto data = PayloadPool<EmitterData>::take();
    data->id = id;
    data->fromPos = fromPos;
    data->toPos = toPos;
    data->dir = dir;
    data->tableData = TableData::getTEmitterData(id);
    data->initTypeData();
    return data;
}

void EmitterData::initTypeData() {
    // Reset first, because a reused record may still hold its last pattern, and a missing row or
    // another type sets none of these.
    dirType = 0;
    angleInterval = 0.0f;
    radius = 0.0f;
    isThrow = false;
    rotateSpeed = 0.0f;
    if (!tableData) return;
    const auto& info = tableData->typeInfo;
    // Entries beyond the end of a short typeInfo read as 0.
    auto at = [&](std::size_t i) { return i < info.size() ? info[i] : 0.0f; };
    switch (tableData->type) {
        case 1:
            angleInterval = at(0);
            radius = at(1);
            dirType = static_cast<int>(std::ceil(at(2)));
            break;
        case 2:
            radius = at(0);
            isThrow = at(1) > 0.0f;
            break;
        case 3:
            angleInterval = at(0);
            radius = at(1);
            rotateSpeed = at(2);
            break;
        default:
            break;
    }
}
