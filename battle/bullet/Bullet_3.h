#pragma once

#include "battle/bullet/BulletUnit.h"

// A homing shot (typeInfo {start speed, acceleration, speed limit, turn rate, view angle, search
// range}). Its target is chosen once, at launch: a monster's shot takes the hero; a hero's shot
// the nearest monster inside the view cone around its direction and within the search range. It
// turns toward the target by a fixed amount per step, and flies straight without one.
class Bullet_3 : public BulletUnit {
public:
    float nowSpeed = 0.0f;
    engine::Vec2 nowDir;
    float nowAngle = 0.0f;
    UnitHandle<BattleUnit> targetUnit;  // chosen once, at launch

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Bullet_3"; }
};
