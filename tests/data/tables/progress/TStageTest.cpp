/*
 * Tests the 24 chapters against the rules their columns follow, then one row in full detail. The
 * loops catch a mistyped number anywhere in a rule-bound column; the sample row covers columns
 * without a rule, such as wave, exp and the monster lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableTestHelpers.h"
#include "data/tables/progress/TStage.h"

namespace {

// The chapters are typed in by hand; the design rules their columns follow catch a slip.
TEST(TStageTest, ChaptersFollowTheDesignRules) {
    const std::vector<TStage> chapters = TStage::create();
    ASSERT_EQ(chapters.size(), 24u);
    for (const TStage& c : chapters) {
        const int k = c.id;
        SCOPED_TRACE("chapter " + std::to_string(k));
        // Whole numbers are divided once, so the result is the float nearest to the decimal:
        // chapter 1 gives 1801 / 1000 = 1.801.
        EXPECT_EQ(c.goldRatio, static_cast<float>(1500 + 300 * k + k * k) / 1000.0f);
        EXPECT_EQ(c.goodEquipRate, static_cast<float>(200 + 50 * k + k * k) / 10000.0f);
        EXPECT_EQ(c.stoneDropNum, static_cast<float>(k + 3));
        // Only the two leading items follow a rule. The closing semicolon keeps 200 from matching
        // 2000 and requires something to follow.
        EXPECT_EQ(c.rewardArr.rfind("1,1," + std::to_string(1000 * k) + ";1,2,200;", 0), 0u) << c.rewardArr;
        // The 12 pictures repeat: chapter 12 uses 12, chapter 13 starts again at 1 and chapter 24
        // ends on 12.
        const std::string picture = std::to_string((k - 1) % 12 + 1);
        EXPECT_EQ(c.icon, "stage_" + picture);
        EXPECT_EQ(c.prefab, "map_" + picture);
        EXPECT_EQ(c.type, k <= 12 ? 1 : 2);
        EXPECT_FALSE(c.monsterArr.empty());
        EXPECT_FALSE(c.eliteArr.empty());
    }
}

TEST(TStageTest, FirstChapterHasNoTrapsAndTheOthersDo) {
    const std::vector<TStage> chapters = TStage::create();
    EXPECT_EQ(findRow(chapters, 1)->tarpGroupCount, 0);
    for (const TStage& c : chapters) {
        if (c.id > 1) {
            EXPECT_GT(c.tarpGroupCount, 0) << "chapter " << c.id;
        }
    }
}

TEST(TStageTest, KeepsTheArraysAndFloatsOfARowAsWritten) {
    const std::vector<TStage> chapters = TStage::create();
    const TStage* c = findRow(chapters, 17);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "灼热峡谷");
    EXPECT_EQ(c->wave, 16);
    EXPECT_EQ(c->attackRatio, 202.0f);
    EXPECT_EQ(c->hpRatio, 270.0f);
    EXPECT_EQ(c->exp, 1040);
    // The whole string, including the third item that the prefix check leaves open.
    EXPECT_EQ(c->rewardArr, "1,1,17000;1,2,200;3,105,150");
    EXPECT_EQ(c->monsterArr, (std::vector<int>{16, 4, 21, 22, 23, 36, 37}));
    EXPECT_EQ(c->eliteArr, (std::vector<int>{17, 6, 26}));
    EXPECT_EQ(c->tarpGroupCount, 2);
    EXPECT_EQ(findRow(chapters, 1)->goldRatio, 1.801f);
}

}  // namespace
