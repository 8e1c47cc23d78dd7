#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "data/player/SaveShopEquipData.h"

struct TEquip;

// A lottery slot as the shop page shows it: the saved slot itself (not a copy) and its piece.
class ShopEquipData : public BaseData {
public:
    const TEquip* tEquipData = nullptr;
    std::shared_ptr<SaveShopEquipData> saveData;

    static std::shared_ptr<ShopEquipData> create(std::shared_ptr<SaveShopEquipData> saveData);
};

using ShopEquipDataPtr = std::shared_ptr<ShopEquipData>;
