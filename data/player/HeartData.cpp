/*
 * Builds a heart record by binding its THeart row once, so later readers need no lookup.
 */
#include "data/player/HeartData.h"

#include "data/tables/TableData.h"

std::shared_ptr<HeartData> HeartData::create(int id) {
    auto data = std::make_shared<HeartData>();
    data->id = id;
    data->tHeartData = TableData::getTHeartData(id);
    return data;
}
