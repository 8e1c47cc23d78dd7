#pragma once

#include "battle/bullet/Bullet_2.h"

// A falling shot that spawns its follow-up emitter (otherInfo {emitter id}) where it lands.
class Bullet_201 : public Bullet_2 {
public:
    void onGround() override;
    std::string_view typeName() const override { return "Bullet_201"; }
};
