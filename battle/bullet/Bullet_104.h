#pragma once

#include "battle/bullet/Bullet_1.h"

// A bouncing shot (otherInfo {bounce range}): after each hit a hero bullet turns toward the
// nearest other monster within range of it, if there is one; otherwise it flies on.
class Bullet_104 : public Bullet_1 {
public:
    void onHit(BattleUnit& unit) override;
    std::string_view typeName() const override { return "Bullet_104"; }
};
