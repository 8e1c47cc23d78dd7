/*
 * Wraps a saved slot by sharing its object and looks up its piece.
 */
#include "data/player/ShopEquipData.h"

#include "data/tables/TableData.h"

std::shared_ptr<ShopEquipData> ShopEquipData::create(std::shared_ptr<SaveShopEquipData> saveData) {
    auto slot = std::make_shared<ShopEquipData>();
    slot->saveData = std::move(saveData);
    // Reads the member because the move above emptied the parameter.
    slot->tEquipData = slot->saveData ? TableData::getTEquipData(slot->saveData->id) : nullptr;
    return slot;
}
