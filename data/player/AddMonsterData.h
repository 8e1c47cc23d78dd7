#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"

// The order to spawn one monster: from the battle scene to a spawn marker, then to the monster
// unit the marker takes from the pool.
class AddMonsterData : public BaseData {
public:
    int id = 0;        // TMonster id
    engine::Vec2 pos;  // world units

    static std::shared_ptr<AddMonsterData> create(int id, engine::Vec2 pos);
};
