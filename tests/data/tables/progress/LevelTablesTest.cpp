/*
 * Compares the level and price tables with sample rows and with the shape of their curves. The
 * tests build a table through create(), find rows by level and compare columns; the samples sit at
 * the ends of a curve and at points between. The tables depend on each other: player levels set
 * the caps for heroes and equipment, so the hero and equipment tables have to reach the highest
 * cap. Changing a formula means updating the samples here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/TEquipLevel.h"
#include "data/tables/progress/THeroLevel.h"
#include "data/tables/progress/TPlayerLevel.h"
#include "data/tables/progress/TPrice.h"
#include "data/tables/progress/TSkillBuy.h"
#include "data/tables/progress/TSkillExp.h"

namespace {

TEST(LevelTablesTest, PlayerLevelsEqualThePrintedSamples) {
    // The four samples lie on simple curves: exp is 7n² + 20n + 23, so level 10 needs 700 + 200 +
    // 23 = 923, and addGold is 1000 + 1000n.
    const std::vector<TPlayerLevel> expected = {
        {.id = 1, .exp = 50, .heroMaxLevel = 10, .equipMaxLevel = 10, .skillLikeCount = 3, .shopRefreshGold = 1500, .addGold = 2000},
        {.id = 10, .exp = 923, .heroMaxLevel = 20, .equipMaxLevel = 20, .skillLikeCount = 4, .shopRefreshGold = 5280, .addGold = 11000},
        {.id = 30, .exp = 6923, .heroMaxLevel = 40, .equipMaxLevel = 40, .skillLikeCount = 6, .shopRefreshGold = 20640, .addGold = 31000},
        {.id = 60, .exp = 26423, .heroMaxLevel = 70, .equipMaxLevel = 70, .skillLikeCount = 9, .shopRefreshGold = 61680, .addGold = 61000},
    };
    const std::vector<TPlayerLevel> levels = TPlayerLevel::create();
    for (const TPlayerLevel& e : expected) {
        SCOPED_TRACE("player level " + std::to_string(e.id));
        const TPlayerLevel* row = findRow(levels, e.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->exp, e.exp);
        EXPECT_EQ(row->heroMaxLevel, e.heroMaxLevel);
        EXPECT_EQ(row->equipMaxLevel, e.equipMaxLevel);
        EXPECT_EQ(row->skillLikeCount, e.skillLikeCount);
        EXPECT_EQ(row->shopRefreshGold, e.shopRefreshGold);
        EXPECT_EQ(row->addGold, e.addGold);
    }
}

// Below level 30 the cap is 10 plus 5 for each full five levels, so 29 still gives 35. From 30 on
// it is the level plus 10. The pairs sit on both sides of these steps, where an off-by-one would
// show.
TEST(LevelTablesTest, LevelCapsStepByFiveThenRiseByOne) {
    // Player level -> hero and equipment cap.
    const std::pair<int, int> caps[] = {{4, 10}, {5, 15}, {10, 20}, {15, 25}, {20, 30}, {25, 35},
                                        {29, 35}, {30, 40}, {31, 41}, {59, 69}, {60, 70}};
    const std::vector<TPlayerLevel> levels = TPlayerLevel::create();
    for (const auto& [level, cap] : caps) {
        const TPlayerLevel* row = findRow(levels, level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->heroMaxLevel, cap) << "player level " << level;
        EXPECT_EQ(row->equipMaxLevel, cap) << "player level " << level;
    }
}

TEST(LevelTablesTest, HeroLevelsEqualThePrintedSamples) {
    // The prices fit 15n² + 300n + 385: level 10 costs 1500 + 3000 + 385 = 4885.
    const std::vector<THeroLevel> expected = {
        {.id = 1, .price = 700, .badge = 10},
        {.id = 10, .price = 4885, .badge = 41},
        {.id = 30, .price = 22885, .badge = 133},
        {.id = 70, .price = 94885, .badge = 413},  // the highest cap still has level data
    };
    const std::vector<THeroLevel> levels = THeroLevel::create();
    for (const THeroLevel& e : expected) {
        const THeroLevel* row = findRow(levels, e.id);
        ASSERT_NE(row, nullptr) << "hero level " << e.id;
        EXPECT_EQ(row->price, e.price) << "hero level " << e.id;
        EXPECT_EQ(row->badge, e.badge) << "hero level " << e.id;
    }
}

TEST(LevelTablesTest, EquipmentLevelsStartAtZeroAndEqualThePrintedSamples) {
    // The last sample is level 70, the equipment cap of player level 60.
    const std::vector<TEquipLevel> expected = {
        {.id = 0, .gold = 300, .scoll = 10},
        {.id = 10, .gold = 2260, .scoll = 31},
        {.id = 70, .gold = 47620, .scoll = 200},
    };
    const std::vector<TEquipLevel> levels = TEquipLevel::create();
    // front() on an empty vector is undefined, so the test has to stop here first.
    ASSERT_FALSE(levels.empty());
    // Unlike the player and hero samples, which begin at 1, part levels count from 0: a part that
    // was never upgraded needs a row too.
    EXPECT_EQ(levels.front().id, 0);
    for (const TEquipLevel& e : expected) {
        const TEquipLevel* row = findRow(levels, e.id);
        ASSERT_NE(row, nullptr) << "part level " << e.id;
        EXPECT_EQ(row->gold, e.gold) << "part level " << e.id;
        EXPECT_EQ(row->scoll, e.scoll) << "part level " << e.id;
    }
}

TEST(LevelTablesTest, SkillDamageBonusIsTheNearestFloat) {
    // The skill info layer shows floor(damageRatio × 100) in single precision; a bonus computed
    // as 0.05f × level would show 105 at level 21.
    const std::pair<int, int> shown[] = {{1, 5}, {20, 100}, {21, 104}, {30, 150}};
    const std::vector<TSkillExp> levels = TSkillExp::create();
    for (const auto& [level, percent] : shown) {
        const TSkillExp* row = findRow(levels, level);
        ASSERT_NE(row, nullptr);
        // At level 21 the nearest float to 1.05 lies slightly below it, so the product stays just
        // under 105 and floor gives 104.
        EXPECT_EQ(static_cast<int>(std::floor(row->damageRatio * 100.0f)), percent) << "skill level " << level;
        EXPECT_EQ(row->exp, 3 * level) << "skill level " << level;
    }
    // Level 31 has a row as well, one past the last percentage listed above.
    EXPECT_EQ(findRow(levels, 31)->damageRatio, 1.55f);
}

TEST(LevelTablesTest, SkillBoxPricesByPurchaseOfTheDay) {
    // The first purchase is free; from the second on, purchase n costs 10 + 5n crystals, up to 65
    // for the eleventh.
    const std::vector<int> prices = {0, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65};
    std::vector<int> built;
    for (const TSkillBuy& row : TSkillBuy::create()) {
        built.push_back(row.crystal);
    }
    // Comparing whole vectors checks the number of rows and their order along with the prices.
    EXPECT_EQ(built, prices);
}

TEST(LevelTablesTest, PriceRowsSpanTheirRange) {
    const std::vector<TPrice> prices = TPrice::create();
    // Fatal, since front() and back() need a row.
    ASSERT_EQ(prices.size(), 100u);
    EXPECT_EQ(prices.front().enchantPrice, 100);
    EXPECT_EQ(prices.front().lockPrice, 300);
    // 99 steps of 10 lead from 100 to 1090, and the lock price is three times the enchant price at
    // both ends.
    EXPECT_EQ(prices.back().enchantPrice, 1090);
    EXPECT_EQ(prices.back().lockPrice, 3270);
}

}  // namespace
