/*
 * Computes y afresh from the x before the frame's advance, so no error builds up; one full wave
 * spans about 3.14 units.
 */
#include "battle/bullet/Bullet_8.h"

#include <cmath>

#include "engine/core/Time.h"

void Bullet_8::update() {
    auto& p = object().transform().localPosition();
    const float x = p.x;
    const float a = std::sin(2.0f * x);
    p = {x + kSpeed * time().deltaTime(), isUp ? a : -a, 0.0f};
    BulletUnit::update();
}
