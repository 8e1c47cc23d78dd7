/*
 * Computes the wave rows from formulas instead of listing them; create stores waves 1 to 20, so
 * wave n sits at index n - 1.
 */
#include "data/tables/combat/TWave.h"

#include <cmath>

namespace {
constexpr int tableWaves = 20;
}

// Wave 20 gives hpRatio 2 + 6 + 0.7 = 8.7 and monsterPower 480.
TWave TWave::fromFormula(int n) {
    const double w = n;
    return {
        .id = n,
        .type = 1,
        .attackRatio = static_cast<float>(1 + 0.02 * (w - 1)),
        .hpRatio = static_cast<float>(0.005 * w * w + 0.3 * w + 0.7),
        .monsterPower = 80 + 20 * n,
        .equipDropRatio = static_cast<float>(0.1 * std::pow(0.85, w)),
        .stoneDropRatio = static_cast<float>(0.25 * std::pow(0.87, w)),
    };
}

std::vector<TWave> TWave::create() {
    std::vector<TWave> rows;
    rows.reserve(tableWaves);
    for (int n = 1; n <= tableWaves; ++n) {
        rows.push_back(fromFormula(n));
    }
    return rows;
}
