#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct TWarn;
class BattleUnit;

// The spawn record of an attack warning (an attack's start or a bullet -> GameScene.addWarn).
class WarnData : public BaseData {
public:
    int id = 0;  // TWarn id
    engine::Vec3 fromPos;  // where the warning is drawn
    engine::Vec3 toPos;    // not set by create (zero)
    engine::Vec2 dir;      // orientation
    const TWarn* tableData = nullptr;
    engine::Ref<BattleUnit> followUnit;  // the fighter it follows, or null

    static std::shared_ptr<WarnData> create(int id, engine::Vec3 fromPos, engine::Vec2 dir,
                                            engine::Ref<BattleUnit> followUnit);
};
