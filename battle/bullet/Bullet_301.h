#pragma once

#include "battle/bullet/Bullet_3.h"

// A homing shot that spawns its follow-up emitter (otherInfo {emitter id}) at every hit.
class Bullet_301 : public Bullet_3 {
public:
    void onHit(BattleUnit& unit) override;
    std::string_view typeName() const override { return "Bullet_301"; }
};
