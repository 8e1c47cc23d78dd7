#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct TEffect;
class BaseUnit;

// A visual effect for GameScene.addEffect. The battle uses effect 50 (a heart's healing, on the
// hero) and 17 (a cleared wave) itself; bullets take theirs from their rows.
class EffectData : public BaseData {
public:
    int id = 0;  // TEffect id
    float scale = 1.0f;
    engine::Vec3 pos;
    engine::Ref<BaseUnit> ownUnit;  // when set after create, the effect follows this unit
    const TEffect* tableData = nullptr;

    // From the pool of records given back (see PayloadPool).
    static std::shared_ptr<EffectData> create(int id, float scale, engine::Vec3 pos);
};
