#include "data/tables/progress/TPlayerLevel.h"

namespace {

constexpr int kLevelCount = 60;

// The hero and equipment caps step by 5 every five levels, then rise by one per level from 30.
int levelCap(int k) { return k < 30 ? 10 + 5 * (k / 5) : k + 10; }

}  // namespace

std::vector<TPlayerLevel> TPlayerLevel::create() {
    std::vector<TPlayerLevel> rows;
    rows.reserve(kLevelCount);
    for (int k = 1; k <= kLevelCount; ++k) {
        rows.push_back({
            .id = k,
            .exp = 7 * k * k + 20 * k + 23,
            .heroMaxLevel = levelCap(k),
            .equipMaxLevel = levelCap(k),
            .skillLikeCount = 3 + k / 10,
            .shopRefreshGold = 12 * k * k + 288 * k + 1200,
            .addGold = 1000 * k + 1000,
        });
    }
    return rows;
}
