#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct TShopCrystal;

// A crystal pile of the shop as the crystal-pile panel shows it.
class ShopCrystalData : public BaseData {
public:
    int id = 0;          // TShopCrystal id
    bool isGet = false;  // taken in this period
    const TShopCrystal* tCryData = nullptr;  // cryNum crystals granted, advNum videos needed

    static std::shared_ptr<ShopCrystalData> create(int id, bool isGet);
};

using ShopCrystalDataPtr = std::shared_ptr<ShopCrystalData>;
