#pragma once

#include "battle/bullet/Bullet_1.h"

// A shot that spawns its follow-up emitter (otherInfo {emitter id}) at every hit, also after the
// battle has ended (the follow-up's own bullets then deal nothing either).
class Bullet_102 : public Bullet_1 {
public:
    void onHit(BattleUnit& unit) override;
    std::string_view typeName() const override { return "Bullet_102"; }
};
