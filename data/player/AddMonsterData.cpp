/*
 * Packs a monster id and a spawn position into one shared order.
 */
#include "data/player/AddMonsterData.h"

std::shared_ptr<AddMonsterData> AddMonsterData::create(int id, engine::Vec2 pos) {
    auto data = std::make_shared<AddMonsterData>();
    data->id = id;
    data->pos = pos;
    return data;
}
