/*
 * Wraps the engine's clock, shared random generator and vector types in stateless static helpers.
 * The time calls go through the engine singleton, so they need a running engine, while the angle,
 * spread and limit helpers work from their arguments alone.
 */
#include "app/util/DataTool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

std::tm DataTool::timeStampToDate(std::int64_t timeMs) {
    // Rounds down for negative stamps too, where plain division would round towards zero: -1 gives
    // -(1000 / 1000) = -1, and -1001 gives -(2000 / 1000) = -2.
    std::int64_t seconds = timeMs >= 0 ? timeMs / 1000 : -((-timeMs + 999) / 1000);
    return engine::Engine::instance().time().localTime(seconds);
}

std::int64_t DataTool::getSecond() { return engine::Engine::instance().time().wallSeconds(); }

std::int64_t DataTool::getMillisecond() { return engine::Engine::instance().time().wallMs(); }

float DataTool::dirToAngle(engine::Vec2 dir) {
    double len = std::sqrt(static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y);
    if (len < 1e-15) return 0.0f;
    // Rounding can push the ratio slightly past 1, for which acos gives NaN, hence the clamp. acos
    // covers only 0 to 180, so the sign of y picks the half: (0, -1) gives -90.
    double c = std::clamp(dir.x / len, -1.0, 1.0);
    float magnitude = static_cast<float>(std::acos(c) * 57.29578);
    return dir.y >= 0.0f ? magnitude : -magnitude;
}

engine::Vec2 DataTool::angleToDir(float angle) {
    return {std::cos(angle * 0.017453292f), std::sin(angle * 0.017453292f)};
}

std::vector<float> DataTool::evenNum(float num, float space, int count) {
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    // With num 0 and space 10, a count of 3 gives -10, 0, 10 and a count of 4 gives -15, -5, 5,
    // 15.
    for (int i = 0; i < count; ++i) out.push_back(evenNumAt(num, space, count, i));
    return out;
}

engine::Vec3 DataTool::offsetPositionAllSign(float maxX, float maxY, float minX, float minY) {
    auto& rand = engine::Random::shared();
    bool negativeX = rand.range(0, 2) == 0;
    bool negativeY = rand.range(0, 2) == 0;
    float x = negativeX ? rand.range(-maxX, -minX) : rand.range(minX, maxX);
    float y = negativeY ? rand.range(-maxY, -minY) : rand.range(minY, maxY);
    return {x, y, 0.0f};
}

// The sign of addNum tells whether limit is a ceiling or a floor: num 12 with limit 10 becomes 10
// for a positive addNum and stays 12 for a negative one. A zero addNum leaves num unchanged.
float DataTool::limitNum(float num, float addNum, float limit) {
    if (addNum > 0 && num >= limit) return limit;
    if (addNum < 0 && num <= limit) return limit;
    return num;
}

// Taking the absolute value first makes the result independent of the current facing, so repeated
// calls with one sign do not toggle it as filpX does.
engine::Vec3 DataTool::setFilpX(engine::Vec3 scale, float sign) { return {std::fabs(scale.x) * sign, scale.y, scale.z}; }
