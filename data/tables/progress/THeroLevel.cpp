/*
 * Computes hero level costs by integer formulas, starting at level 1.
 */
#include "data/tables/progress/THeroLevel.h"

namespace {

constexpr int kLevelCount = 70;

}  // namespace

std::vector<THeroLevel> THeroLevel::create() {
    std::vector<THeroLevel> rows;
    rows.reserve(kLevelCount);
    for (int k = 1; k <= kLevelCount; ++k) {
        // Level 1 costs 700 gold and 1054 / 100 = 10 badges; level 70 costs 94885 and 413.
        rows.push_back({
            .id = k,
            .price = 15 * k * k + 300 * k + 385,
            .badge = (4 * k * k + 300 * k + 750) / 100,  // floor(0.04k² + 3k + 7.5)
        });
    }
    return rows;
}
