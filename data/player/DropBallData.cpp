/*
 * Makes a ball record by id and attaches the table row looked up for it.
 */
#include "data/player/DropBallData.h"

#include "data/tables/TableData.h"

std::shared_ptr<DropBallData> DropBallData::create(int id) {
    auto data = std::make_shared<DropBallData>();
    data->id = id;
    data->tBallData = TableData::getTDropBallData(id);
    return data;
}
