#pragma once

#include "battle/bullet/BulletUnit.h"

// A boomerang (typeInfo {start speed, acceleration out, acceleration back, speed limit back, turn
// rate}): it slows to a stop going out, turns on the spot, forgets whom it hit, and comes back
// homing on its thrower's centre, leaving within 0.6 of it. Without a fighter to return to it
// comes straight back and ends by its lifetime.
class Bullet_4 : public BulletUnit {
public:
    static constexpr float kCatchDistance = 0.6f;

    float nowSpeed = 0.0f;
    engine::Vec2 nowDir;
    float nowAngle = 0.0f;
    bool isBack = false;
    float limitSpeed = 0.0f;
    float nowAddSpeed = 0.0f;
    UnitHandle<BattleUnit> targetUnit;  // the thrower

    void onInit(const BaseDataPtr& payload) override;
    void fixedUpdate() override;
    std::string_view typeName() const override { return "Bullet_4"; }
};
