/*
 * Makes ability instances, numbering each from the shared counter and binding its table row.
 */
#include "data/player/AbilityData.h"

#include "data/tables/TableData.h"

std::shared_ptr<AbilityData> AbilityData::create(int id) {
    auto data = std::make_shared<AbilityData>();
    data->onlyId = ++idCount;
    data->tableData = TableData::getTAbilityData(id);
    return data;
}
