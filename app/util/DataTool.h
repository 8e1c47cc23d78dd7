#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Small shared helpers: clock readings and time stamps, angles and directions, spreads of
// values for fans of bullets, random offsets, limits, sprite flips, a shuffle.
class DataTool {
public:
    // The local calendar time of a Unix-millisecond stamp, with the zone offset in force at that
    // instant (daylight saving included).
    static std::tm timeStampToDate(std::int64_t timeMs);
    // The device clock: whole Unix seconds, and Unix milliseconds.
    static std::int64_t getSecond();
    static std::int64_t getMillisecond();

    // The signed angle in degrees from the +x axis to dir, in [-180, 180]; 0 for a zero vector.
    static float dirToAngle(engine::Vec2 dir);
    static engine::Vec2 angleToDir(float angle);
    // count values spaced by space and centred on num, in ascending order.
    static std::vector<float> evenNum(float num, float space, int count);
    // The index-th of those values (0 <= index < count), for a caller that walks them without a list.
    static float evenNumAt(float num, float space, int count, int index) {
        return num + (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * space;
    }
    // A random offset whose x and y each lie in [min, max] on a random side (shared generator;
    // draws: side x, side y, x, y).
    static engine::Vec3 offsetPositionAllSign(float maxX, float maxY, float minX = 0.0f, float minY = 0.0f);
    static float limitNum(float num, float addNum, float limitNum);
    static engine::Vec3 filpX(engine::Vec3 scale) { return {-scale.x, scale.y, scale.z}; }
    // (|x| * sign, y, z): callers pass a unit sign (+1 or -1) to set the facing; any other value
    // also scales the width.
    static engine::Vec3 setFilpX(engine::Vec3 scale, float sign);

    // Shuffles in place with a new time-seeded generator. j is drawn from 0 to count - 2 (never
    // the last index), so a two-item list always comes back reversed: the game's draws rely on it.
    template <class M>
    static std::vector<M>& Shuffle(std::vector<M>& list) {
        engine::Random rand = engine::Random::timeSeeded();
        return Shuffle(list, rand);
    }
    // The same shuffle with the caller's generator, for draws a seed must reproduce.
    template <class M>
    static std::vector<M>& Shuffle(std::vector<M>& list, engine::Random& rand) {
        if (list.size() <= 1) return list;
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            int j = rand.next(0, count - 1);
            if (i != j) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }
    template <class M>
    static void arrayToList(const std::vector<M>& arr, std::vector<M>& list) {
        list.assign(arr.begin(), arr.end());
    }
};
