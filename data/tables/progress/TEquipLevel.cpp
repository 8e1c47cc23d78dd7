/*
 * Computes part-level costs by integer formulas, starting at level 0.
 */
#include "data/tables/progress/TEquipLevel.h"

namespace {

constexpr int kMaxLevel = 70;

}  // namespace

std::vector<TEquipLevel> TEquipLevel::create() {
    std::vector<TEquipLevel> rows;
    rows.reserve(kMaxLevel + 1);
    for (int k = 0; k <= kMaxLevel; ++k) {
        // Level 0 costs 300 gold and 1050 / 100 = 10 stones; level 70 costs 47620 and 200.
        rows.push_back({
            .id = k,
            .gold = 8 * k * k + 116 * k + 300,
            .scoll = (k * k + 202 * k + 1050) / 100,  // floor(0.01k² + 2.02k + 10.5)
        });
    }
    return rows;
}
