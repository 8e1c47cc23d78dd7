/*
 * Checks the rows that TTower::create() builds; each test makes its own table and reads it by id
 * through findRow or by position. Sixteen printed rows pin exact values, and the other tests cover
 * what these leave open: a count over the full table, its last row, the step between neighbouring
 * bonuses and the reward text split by parseReward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/TTower.h"

namespace {

// The floors printed in the design sheet, written out in full.
const std::vector<TTower> kSampleFloors = {
    {1, 1, 3, 80, 2.001f, 2.004f, 200, 0.0f, 0.0f, "1,1,400;1,2,50;3,301,10"},
    {2, 1, 3, 80, 2.804f, 2.816f, 200, 0.05f, 0.05f, "1,1,480;1,2,50;3,301,10"},
    {5, 1, 5, 160, 5.225f, 5.3f, 300, 0.05f, 0.05f, "1,1,1440;1,2,100;3,301,22"},
    {6, 1, 3, 80, 6.036f, 6.144f, 200, 0.1f, 0.1f, "1,1,800;1,2,50;3,301,12"},
    {100, 1, 5, 160, 91.2f, 121.2f, 300, 1.0f, 1.0f, "1,1,16640;1,2,100;3,301,100"},
    {101, 1, 3, 80, 92.201f, 122.804f, 200, 1.05f, 1.05f, "1,1,8400;1,2,50;3,301,50"},
    {104, 1, 3, 80, 95.216f, 127.664f, 200, 1.05f, 1.05f, "1,1,8640;1,2,50;3,301,52"},
    {105, 1, 5, 160, 96.225f, 129.3f, 200, 1.1f, 1.1f, "1,1,17440;1,2,100;3,301,104"},
    {109, 1, 3, 80, 100.281f, 135.924f, 300, 1.1f, 1.1f, "1,1,9040;1,2,50;3,301,54"},
    {150, 1, 5, 160, 143.7f, 211.2f, 200, 1.55f, 1.55f, "1,1,24640;1,2,100;3,301,154"},
    {151, 1, 3, 80, 144.801f, 213.204f, 200, 1.55f, 1.55f, "1,1,12400;1,2,50;3,301,78"},
    {200, 1, 5, 160, 201.2f, 321.2f, 300, 2.05f, 2.05f, "1,1,32640;1,2,100;3,301,220"},
    {201, 1, 3, 80, 202.401f, 323.604f, 200, 2.05f, 2.05f, "1,1,14400;1,2,50;3,301,110"},
    {299, 1, 3, 80, 329.801f, 598.004f, 200, 3.0f, 3.0f, "1,1,21260;1,2,50;3,301,189"},
    {300, 1, 5, 160, 331.2f, 601.2f, 300, 3.05f, 3.05f, "1,1,42660;1,2,100;3,301,380"},
    {301, 1, 3, 80, 332.601f, 604.404f, 200, 3.05f, 3.05f, "1,1,21400;1,2,50;3,301,191"},
};

TEST(TTowerTest, GeneratedFloorsEqualThePrintedSamples) {
    const std::vector<TTower> floors = TTower::create();
    for (const TTower& expected : kSampleFloors) {
        SCOPED_TRACE("floor " + std::to_string(expected.id));
        const TTower* row = findRow(floors, expected.id);
        // Leaves the whole test, not just this round, so a null row is never read and the samples
        // after it go unchecked.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, expected.type);
        EXPECT_EQ(row->wave, expected.wave);
        EXPECT_EQ(row->time, expected.time);
        // Ratios and bonuses are compared without tolerance, so arithmetic in the generator that
        // rounds differently in the last bit fails here.
        EXPECT_EQ(row->attackRatio, expected.attackRatio);
        EXPECT_EQ(row->hpRatio, expected.hpRatio);
        EXPECT_EQ(row->monsterPower, expected.monsterPower);
        EXPECT_EQ(row->advExpUp, expected.advExpUp);
        EXPECT_EQ(row->advGoldUp, expected.advGoldUp);
        EXPECT_EQ(row->rewardArr, expected.rewardArr);
    }
}

TEST(TTowerTest, FiftyNineFloorsHaveTheLargeBudget) {
    const std::vector<TTower> floors = TTower::create();
    // The 300s do not simply fall on multiples of five: in the samples floors 105 and 150 have
    // 200, while 109 has 300.
    const auto large = std::count_if(floors.begin(), floors.end(), [](const TTower& f) { return f.monsterPower == 300; });
    EXPECT_EQ(large, 59);
    for (const TTower& f : floors) {
        // Rules out a third value, which the count alone would not notice.
        EXPECT_TRUE(f.monsterPower == 200 || f.monsterPower == 300) << "floor " << f.id;
    }
}

TEST(TTowerTest, FloorThreeHundredAndOneIsTheLastRow) {
    const std::vector<TTower> floors = TTower::create();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.back().id, 301);
    // Index 299 is floor 300 only while the ids run from 1 without a gap.
    EXPECT_EQ(floors.back().advExpUp, floors[299].advExpUp);  // the bonus of floor 300 stays in force
}

TEST(TTowerTest, BonusesRiseInFiveFloorStepsAndStayEqual) {
    const std::vector<TTower> floors = TTower::create();
    for (size_t i = 0; i < floors.size(); ++i) {
        SCOPED_TRACE("floor " + std::to_string(floors[i].id));
        EXPECT_EQ(floors[i].advExpUp, floors[i].advGoldUp);
        if (i > 0) {
            EXPECT_GE(floors[i].advExpUp, floors[i - 1].advExpUp);
            // A step is 0.05, and the extra 0.0001 absorbs float rounding. Only its size is
            // bounded here; where it falls is left to the samples: 0.05 at floor 5 and 0.1 at 6,
            // but 1.05 at 104 and 1.1 at 105.
            EXPECT_LE(floors[i].advExpUp - floors[i - 1].advExpUp, 0.0501f);
        }
    }
}

TEST(TTowerTest, RewardsFollowTheFloorExamples) {
    const std::vector<TTower> floors = TTower::create();
    const auto item = [&](int floor, size_t index) {
        const TTower* row = findRow(floors, floor);
        // EXPECT, as ASSERT returns no value and would not compile in a lambda that returns one. A
        // missing row or item ends as {0, 0, 0}, which matches no expected reward.
        EXPECT_NE(row, nullptr) << "floor " << floor;
        const std::vector<RewardItem> items = row ? parseReward(row->rewardArr) : std::vector<RewardItem>{};
        EXPECT_EQ(items.size(), 3u) << "floor " << floor;
        return index < items.size() ? items[index] : RewardItem{};
    };

    // Long floors double the gold and the badges of their own floor.
    const std::pair<int, int> gold[] = {{5, 1440}, {200, 32640}, {205, 29360}, {300, 42660}};
    // Gold may fall as floors rise: half of 32640 is 16320 at floor 200, half of 29360 only 14680
    // at 205.
    for (const auto& [floor, amount] : gold) {
        EXPECT_EQ(item(floor, 0), (RewardItem{1, 1, amount})) << "floor " << floor;
    }
    const std::pair<int, int> badges[] = {{1, 10}, {5, 22}, {300, 380}, {301, 191}};
    for (const auto& [floor, amount] : badges) {
        EXPECT_EQ(item(floor, 2), (RewardItem{3, 301, amount})) << "floor " << floor;
    }
    const int firstBadges[] = {10, 10, 11, 11, 22, 12, 12, 12, 12, 26, 13, 13};
    // Floor k is entry k - 1; floor 10 has 26, twice the 13 of floor 11.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(item(k, 2).count, firstBadges[k - 1]) << "floor " << k;
    }
}

}  // namespace
