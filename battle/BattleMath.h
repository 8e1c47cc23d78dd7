#pragma once

#include "engine/core/Math.h"

// Small vector rules the battle shares: the unit direction between two points (zero when they
// are closer than 0.00001, so a shot at its own position has no direction) and turning angles.
struct BattleMath {
    static constexpr float kSamePoint = 0.00001f;

    static engine::Vec2 dirTo(engine::Vec3 from, engine::Vec3 to);
    static engine::Vec2 unit(engine::Vec2 v);
    // Distance in x and y only.
    static float distance2D(engine::Vec3 a, engine::Vec3 b);
    // The signed angle in degrees that turns `from` onto `to`, in (-180, 180].
    static float signedAngle(engine::Vec2 from, engine::Vec2 to);
    // z of from x to: >= 0 when `to` lies to the left of `from` or straight ahead.
    static float cross(engine::Vec2 from, engine::Vec2 to) { return from.x * to.y - from.y * to.x; }
};
