#pragma once

#include <memory>
#include <string>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct TEmitter;
class BaseUnit;

// The spawn record of one emitter (attacks, skills, traps and bullets -> GameScene.addEmitter).
// The pattern values are decoded once from the row at creation.
class EmitterData : public BaseData {
public:
    int id = 0;  // TEmitter id
    engine::Vec3 fromPos;
    engine::Vec3 toPos;
    engine::Vec2 dir;
    float attack = 0.0f;  // the fighter's final attack or a skill's attack, unscaled
    float crit = 0.0f;
    std::string camp;
    engine::Ref<BaseUnit> ownerBattleUnit;  // the shooter; null for traps or once it is gone
    const TEmitter* tableData = nullptr;
    int dirType = 0;              // fan: direction kind
    float angleInterval = 0.0f;   // fan and ring: degrees between bullets
    float radius = 0.0f;          // spawn radius around the origin
    bool isThrow = false;         // area: bullets are thrown to their points
    float rotateSpeed = 0.0f;     // ring

    static std::shared_ptr<EmitterData> create(int id, engine::Vec3 fromPos, engine::Vec3 toPos, engine::Vec2 dir);
    // Reads the row's typeInfo by its type (1 fan, 2 area, 3 ring); other types leave 0 and false.
    void initTypeData();
    void setAttack(float value, float critChance) {
        attack = value;
        crit = critChance;
    }
    void setOwner(engine::Ref<BaseUnit> owner) { ownerBattleUnit = std::move(owner); }
    void setCamp(std::string value) { camp = std::move(value); }
};

using EmitterDataPtr = std::shared_ptr<EmitterData>;
