#include "data/tables/progress/TTower.h"

namespace {

constexpr int kFloorCount = 301;

// Every fifth floor is a long one: more waves, more time, a double reward.
bool isLongFloor(int k) { return k % 5 == 0; }

int waveBudget(int k) {
    // Floors 105-150 trade budgets: their long floors get the small one and the floor before
    // each of them (109, 114, ..., 149) the large one.
    if (k >= 105 && k <= 150) {
        return k % 5 == 4 ? 300 : 200;
    }
    return isLongFloor(k) ? 300 : 200;
}

// The adventure bonus rises by 0.05 per step of five floors; the steps shift by one floor at 101.
int bonusSteps(int k) {
    if (k == 1) {
        return 0;
    }
    return k <= 100 ? (k - 1) / 5 + 1 : k / 5 + 1;
}

int rewardGold(int k) {
    const int gold = k <= 200 ? 320 + 80 * k : 70 * k + 330;
    return isLongFloor(k) ? 2 * gold : gold;
}

int rewardBadges(int k) {
    const int badges = (k * k + 300 * k + 10200) / 1000;  // floor(0.001k² + 0.3k + 10.2)
    return isLongFloor(k) ? 2 * badges : badges;
}

}  // namespace

std::vector<TTower> TTower::create() {
    std::vector<TTower> rows;
    rows.reserve(kFloorCount);
    for (int k = 1; k <= kFloorCount; ++k) {
        const bool longFloor = isLongFloor(k);
        // Ratios are exact thousandths: one float division rounds them to the nearest float.
        const float bonus = static_cast<float>(bonusSteps(k)) / 20.0f;
        rows.push_back({
            .id = k,
            .type = 1,
            .wave = longFloor ? 5 : 3,
            .time = longFloor ? 160 : 80,
            .attackRatio = static_cast<float>(1200 + 800 * k + k * k) / 1000.0f,
            .hpRatio = static_cast<float>(1200 + 800 * k + 4 * k * k) / 1000.0f,
            .monsterPower = waveBudget(k),
            .advExpUp = bonus,
            .advGoldUp = bonus,
            .rewardArr = "1,1," + std::to_string(rewardGold(k)) + ";1,2," + std::to_string(longFloor ? 100 : 50) +
                         ";3,301," + std::to_string(rewardBadges(k)),
        });
    }
    return rows;
}
