#pragma once

#include <memory>

#include "app/event/BaseData.h"

// The universal item: a resource, a piece of equipment, a material, a tool or a server item,
// given by its kind (EItemType), its table id and a count.
class ItemData : public BaseData {
public:
    int type = 0;
    int id = 0;
    int num = 0;

    static std::shared_ptr<ItemData> create(int type, int id, int num);
};

using ItemDataPtr = std::shared_ptr<ItemData>;
