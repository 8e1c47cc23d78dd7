/*
 * Builds a crystal pile, joining the caller's taken flag to the table row found by id.
 */
#include "data/player/ShopCrystalData.h"

#include "data/tables/TableData.h"

std::shared_ptr<ShopCrystalData> ShopCrystalData::create(int id, bool isGet) {
    auto pile = std::make_shared<ShopCrystalData>();
    pile->id = id;
    pile->isGet = isGet;
    pile->tCryData = TableData::getTShopCrystalData(id);
    return pile;
}
