/*
 * Supplies the battle's directions, distances and turning angles, ignoring z throughout.
 */
#include "battle/BattleMath.h"

#include <cmath>

engine::Vec2 BattleMath::dirTo(engine::Vec3 from, engine::Vec3 to) {
    return unit({to.x - from.x, to.y - from.y});
}

engine::Vec2 BattleMath::unit(engine::Vec2 v) {
    float len = v.length();
    return len < kSamePoint ? engine::Vec2{} : engine::Vec2{v.x / len, v.y / len};
}

float BattleMath::distance2D(engine::Vec3 a, engine::Vec3 b) { return (a.xy() - b.xy()).length(); }

float BattleMath::signedAngle(engine::Vec2 from, engine::Vec2 to) {
    // Both atan2 arguments carry the same length factor, so neither vector must be a unit one: (2,
    // 0) to (0, 3) gives 90.
    return std::atan2(cross(from, to), from.x * to.x + from.y * to.y) * engine::kRadToDeg;
}
