#pragma once

#include "battle/bullet/Bullet_1.h"

// A bullet that spawns its follow-up emitter (otherInfo {emitter id}) where it is when its
// lifetime ends, then leaves.
class Bullet_107 : public Bullet_1 {
public:
    void onLifeEnd() override;
    std::string_view typeName() const override { return "Bullet_107"; }
};
