/*
 * Expands a 64-bit seed into four 32-bit words of state and derives the numbers drawn from them.
 * Only nextU32() steps that state; the ranges, value() and nextDouble() rescale its output.
 * Repeating a sequence therefore needs the same calls in the same order: nextDouble() takes two
 * draws, an empty integer range none.
 */
#include "engine/core/Random.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = splitmix64(x);
    std::uint64_t b = splitmix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state the xors and rotations give zeros again, so every draw would be 0.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint64_t Random::uniqueSeed() {
    static std::atomic<std::uint64_t> counter{0};
    auto now = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    std::uint64_t n = counter.fetch_add(1, std::memory_order_relaxed);
    std::uint64_t mix = now ^ (n * 0x9E3779B97F4A7C15ull);
    return splitmix64(mix);
}

Random Random::timeSeeded() { return Random(uniqueSeed()); }

Random& Random::shared() {
    static Random generator(uniqueSeed());
    return generator;
}

// Overwrites the generator in place, so references already taken from shared() follow the new
// seed.
void Random::seedShared(std::uint64_t seed) { shared() = Random(seed); }

std::uint32_t Random::nextU32() {
    std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as max - min can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high half of the product is always below span: with span 10, a draw of 0x80000000 picks
    // 5.
    auto pick = (static_cast<std::uint64_t>(nextU32()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(pick));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(nextU32() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float min, float max) {
    float v = min + (max - min) * value();
    // Rounding must not step outside the ends.
    if (min <= max) return v < min ? min : (v > max ? max : v);
    return v > min ? min : (v < max ? max : v);
}

double Random::nextDouble() {
    // 27 high bits and 26 low ones make 53, which a double holds exactly.
    std::uint64_t hi = nextU32() >> 5;
    std::uint64_t lo = nextU32() >> 6;
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;  // [0, 1)
}

}  // namespace engine
