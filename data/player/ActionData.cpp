/*
 * Builds an action record by pairing the id with its table row.
 */
#include "data/player/ActionData.h"

#include "data/tables/TableData.h"

std::shared_ptr<ActionData> ActionData::create(int id) {
    auto data = std::make_shared<ActionData>();
    data->id = id;
    data->tableData = TableData::getTActionData(id);
    return data;
}
