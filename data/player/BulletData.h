#pragma once

#include <memory>
#include <string>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct TBullet;
class BaseUnit;

// The spawn record of one bullet, handed from its emitter to the bullet unit.
class BulletData : public BaseData {
public:
    int id = 0;  // TBullet id
    engine::Vec3 fromPos;
    engine::Vec3 toPos;  // the aimed point
    engine::Vec2 dir;    // flight direction
    float attack = 0.0f;       // handed down by the emitter
    float finalAttack = 0.0f;  // damage base: the row's attackRatio x attack
    float crit = 0.0f;
    std::string camp;          // the shooter's TCamp
    float height = 0.0f;       // drop height above the aimed point, set by the falling kinds
    engine::Ref<BaseUnit> ownerBattleUnit;  // the shooter; null for traps or once it is gone
    const TBullet* tableData = nullptr;

    // From the pool of records given back (see PayloadPool).
    static std::shared_ptr<BulletData> create(int id, engine::Vec3 fromPos, engine::Vec3 toPos, engine::Vec2 dir);
    void setAttack(float attack, float crit);
    void setOwner(engine::Ref<BaseUnit> owner) { ownerBattleUnit = std::move(owner); }
    void setCamp(std::string value) { camp = std::move(value); }
};

using BulletDataPtr = std::shared_ptr<BulletData>;
