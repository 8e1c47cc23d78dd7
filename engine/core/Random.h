#pragma once

#include <cstdint>

namespace engine {

// A small, fast generator (splitmix64-seeded xoshiro128**). Deterministic for a given seed, so
// tests fix seeds and get the same battle twice.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // A generator whose seed mixes the wall clock with a process-wide counter, so two made in the
    // same millisecond still differ.
    static Random timeSeeded();
    static std::uint64_t uniqueSeed();

    // The engine's shared generator: ranges, positions, angles and chances of the game.
    static Random& shared();
    static void seedShared(std::uint64_t seed);

    // Whole numbers from min (included) to max (excluded); min when max <= min.
    int range(int min, int max);
    // Floats from min to max, both ends included.
    float range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    // A chance given as a fraction from 0 to 1 succeeds when it is greater than value().
    bool chance(float fraction) { return fraction > value(); }

    // The per-call / per-object generator interface: Next(a, b) in [a, b) (a when b <= a) and
    // NextDouble() in [0, 1).
    int next(int min, int max) { return range(min, max); }
    int next(int maxExclusive) { return range(0, maxExclusive); }
    double nextDouble();

    std::uint32_t nextU32();

private:
    std::uint32_t s_[4];
};

}  // namespace engine
