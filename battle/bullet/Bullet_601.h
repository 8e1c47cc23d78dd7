#pragma once

#include "battle/bullet/Bullet_6.h"

// A lobbed bullet that spawns its follow-up emitter (otherInfo {emitter id}) where it lands.
class Bullet_601 : public Bullet_6 {
public:
    void onGround() override;
    std::string_view typeName() const override { return "Bullet_601"; }
};
