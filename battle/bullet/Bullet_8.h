#pragma once

#include "battle/bullet/BulletUnit.h"

// A blade of a weaving pair, in the frame of the emitter that carries it: it runs along the
// carrier's x axis at 5 units per second while its y follows sin(2x) (the lower blade -sin(2x)).
class Bullet_8 : public BulletUnit {
public:
    static constexpr float kSpeed = 5.0f;

    bool isUp = true;  // set by its emitter

    void update() override;
    std::string_view typeName() const override { return "Bullet_8"; }
};
