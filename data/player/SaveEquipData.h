#pragma once

#include <memory>

#include "app/event/BaseData.h"

// A saved piece of equipment: worn (one per part slot) or in the bag. The BaseData fields are
// not saved.
class SaveEquipData : public BaseData {
public:
    int id = 0;       // TEquip id
    int quality = 0;  // 1..7, TQuality id

    static std::shared_ptr<SaveEquipData> create(int id, int quality);
};
