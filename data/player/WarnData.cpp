/*
 * Builds a warning's spawn record from the caller's position, direction and unit reference, which
 * is moved in, and finds the table row by id.
 */
#include "data/player/WarnData.h"

#include "data/tables/TableData.h"

std::shared_ptr<WarnData> WarnData::create(int id, engine::Vec3 fromPos, engine::Vec2 dir,
                                           engine::Ref<BattleUnit> followUnit) {
    auto data = std::make_shared<WarnData>();
    data->id = id;
    data->fromPos = fromPos;
    data->dir = dir;
    data->tableData = TableData::getTWarnData(id);
    data->followUnit = std::move(followUnit);
    return data;
}
