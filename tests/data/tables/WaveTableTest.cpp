/*
 * Recomputes the wave rows from their formulas and compares them with both the stored table and
 * TWave::fromFormula. Both sides become tuples, so a row is compared whole and floats must match
 * exactly, with no tolerance. The table covers waves 1 to 20; later waves come from the formula
 * alone.
 */
#include "TableTestSupport.h"

#include <cmath>

namespace {

using WaveTableTest = TablesTest;

// Each value is the wave rule taken in double precision, then rounded once to float.
TWave byTheRules(int n) {
    // Widened first so that w * w and the other products stay in double; the casts below are then
    // the only rounding to float.
    const double w = n;
    return {.id = n,
            .type = 1,
            .attackRatio = static_cast<float>(1 + 0.02 * (w - 1)),
            .hpRatio = static_cast<float>(0.005 * w * w + 0.3 * w + 0.7),
            .monsterPower = 80 + 20 * n,
            .equipDropRatio = static_cast<float>(0.1 * std::pow(0.85, w)),
            .stoneDropRatio = static_cast<float>(0.25 * std::pow(0.87, w))};
}

auto values(const TWave& w) {
    return std::make_tuple(w.id, w.type, w.attackRatio, w.hpRatio, w.monsterPower, w.equipDropRatio, w.stoneDropRatio);
}

TEST_F(WaveTableTest, EveryWaveIsItsRuleRoundedOnceToFloat) {
    ASSERT_EQ(TableData::TWaveArr.size(), 20u);
    for (const TWave& w : TableData::TWaveArr) EXPECT_EQ(values(w), values(byTheRules(w.id))) << w.id;

    const TWave& third = *TableData::getTWaveData(3);
    EXPECT_NE(third.stoneDropRatio, 0.1646257f) << "a printed seven-digit value is not the rule's float";
    const float n = 2;
    EXPECT_NE(TableData::getTWaveData(2)->hpRatio, 0.005f * n * n + 0.3f * n + 0.7f) << "float arithmetic drifts";
    // Wave 1 by hand: 0.005 + 0.3 + 0.7 = 1.005, and 80 + 20 = 100 power.
    EXPECT_EQ(TableData::getTWaveData(1)->hpRatio, 1.005f);
    EXPECT_EQ(TableData::getTWaveData(1)->monsterPower, 100);
}

TEST_F(WaveTableTest, EndlessWavesPastTheTableAreMadeByTheSameRules) {
    // An id past the last row yields null, so callers have to switch to fromFormula from wave 21
    // on.
    EXPECT_EQ(TableData::getTWaveData(21), nullptr);
    for (int n = 21; n <= 30; ++n) EXPECT_EQ(values(TWave::fromFormula(n)), values(byTheRules(n))) << n;
    EXPECT_EQ(TWave::fromFormula(30).monsterPower, 680);
}

}  // namespace
