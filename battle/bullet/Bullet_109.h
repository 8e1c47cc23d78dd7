#pragma once

#include "battle/bullet/Bullet_1.h"

// A bullet that spawns its follow-up emitter (otherInfo {emitter id}) on every removal: at its
// greatest distance, at its lifetime's end, at its hit budget. Not while the scene exits, which
// takes no new emitters.
class Bullet_109 : public Bullet_1 {
public:
    void onRemove() override;
    std::string_view typeName() const override { return "Bullet_109"; }
};
