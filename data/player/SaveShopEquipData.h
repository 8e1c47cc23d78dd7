#pragma once

#include <memory>

#include "app/event/BaseData.h"

// A saved slot of the equipment lottery. The shop module wraps these very objects, so a change
// made through the module is a change of the record.
class SaveShopEquipData : public BaseData {
public:
    int id = 0;            // TEquip id
    int quality = 0;       // 1..7
    bool isGet = false;    // already drawn
    bool isSelect = false; // the lottery highlight rests here; the next draw starts from it

    static std::shared_ptr<SaveShopEquipData> create(int id, int quality, bool isGet);
};
