#include "data/player/ItemData.h"

std::shared_ptr<ItemData> ItemData::create(int type, int id, int num) {
    auto item = std::make_shared<ItemData>();
    item->type = type;
    item->id = id;
    item->num = num;
    return item;
}
