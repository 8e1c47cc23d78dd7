/*
 * Checks how rewards turn into changes of the player's record: random items become concrete ones,
 * experience becomes levels, and cleared chapters pay out in turn. Every test starts from a new
 * player whose first writes are already out, then grants through DataMgr and reads the record and
 * its bags. Granting and listing are one step, since createRewardList also puts the items into the
 * record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/tables/TableData.h"
#include "data/player/ItemData.h"
#include "data/tables/progress/EItemType.h"
#include "support/PlayerDataFixture.h"

namespace {

class RewardTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
    }
};

TEST_F(RewardTest, ToolsExpandIntoConcreteItemsAndServiceItemsAreDropped) {
    rec().maxStage = 24;
    // Refilled after maxStage changes, because the pieces granted below must come from this pool.
    dm.initEquipPool();
    auto gold = ItemData::createRes(1, 50);
    // The entries read type, id and count. The first yields two separate pieces, the second one
    // stack of 50 of a single material, and the third nothing, which makes three results.
    auto granted = dm.createRewardList(ItemData::splitStringToItemList("4,1041,2;4,2001,50;5,1,1"));
    auto withGold = dm.createRewardList({gold});

    ASSERT_EQ(granted.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(granted[i]->type, static_cast<int>(EItemType::equip));
        EXPECT_EQ(granted[i]->quality, 4);
        EXPECT_EQ(granted[i]->equipData->part, 1);
        EXPECT_NE(std::find(dm.equipPoolList.begin(), dm.equipPoolList.end(), granted[i]->id), dm.equipPoolList.end());
    }
    EXPECT_EQ(granted[2]->type, static_cast<int>(EItemType::material));
    EXPECT_EQ(granted[2]->num, 50);
    EXPECT_GE(granted[2]->id, 101);
    EXPECT_LE(granted[2]->id, 106);
    EXPECT_EQ(dm.modRoleData->getBagMaterialNum(granted[2]->id), 50);
    EXPECT_EQ(dm.modRoleData->equipBagList.size(), 2u);
    EXPECT_FALSE(rec().adsIgnore);
    EXPECT_EQ(withGold.front(), gold);  // plain items are granted as they are
    EXPECT_EQ(rec().goldNum, 50);
}

TEST_F(RewardTest, ExperienceCarriesOverSeveralLevelsAndStopsAt60) {
    struct Case {
        int level, exp, grant;
        int wantLevel, wantExp, levelUps;
    };
    const int need1 = TableData::getTPlayerLevelData(1)->exp;
    const int need2 = TableData::getTPlayerLevelData(2)->exp;
    // From level 1, need1 + need2 + 5 pays for levels 2 and 3 and leaves 5, with one log record
    // per level. At level 59, 100 + 25000 falls short of 25570, so the level stays.
    for (const Case& c : std::vector<Case>{
             {1, 0, need1 + need2 + 5, 3, 5, 2},
             {1, 0, need1, 2, 0, 1},  // exactly the level's need
             {59, 0, 30000, 60, 0, 1},  // 25 570 pays for level 60; the rest is lost
             {59, 100, 25000, 59, 25100, 0},
             {60, 0, 1000, 60, 0, 0},
         }) {
        SCOPED_TRACE(c.level * 100000 + c.grant);
        rec().playerLevel = c.level;
        rec().playerExp = c.exp;
        // The log list grows across the cases, so only the difference belongs to this one.
        const auto before = sentLogs<LogPlayerLevelUpData>().size();
        NativeData::isSave = false;
        dm.getReward({ItemData::createRes(4, c.grant)});
        EXPECT_EQ(rec().playerLevel, c.wantLevel);
        EXPECT_EQ(rec().playerExp, c.wantExp);
        EXPECT_EQ(sentLogs<LogPlayerLevelUpData>().size() - before, static_cast<std::size_t>(c.levelUps));
        EXPECT_EQ(NativeData::isSave, c.level < 60);  // nothing at all happens at the top
    }
    // Each record carries the level it announces.
    EXPECT_EQ(sentLogs<LogPlayerLevelUpData>().back()->_playerLevel, 60);
}

TEST_F(RewardTest, ResourcesGrantIntoTheRecordWithoutOverflow) {
    rec().powerNum = 88;
    rec().crystalNum = std::numeric_limits<int>::max() - 10;
    dm.getReward({ItemData::createRes(3, 10), ItemData::createRes(2, 500), ItemData::createRes(9, 100)});
    // 88 + 10 is kept in full: a grant may lift the power above the 90 a new player has.
    EXPECT_EQ(rec().powerNum, 98);
    EXPECT_EQ(rec().crystalNum, std::numeric_limits<int>::max());
}

TEST_F(RewardTest, FirstClearRewardsComeOneChapterPerCall) {
    rec().maxStage = 5;
    rec().rewardStage = 2;
    dm.initEquipPool();
    std::vector<int> gold;
    // Each call pays one chapter and moves rewardStage on, until it meets maxStage and the call
    // returns null.
    while (auto reward = dm.modAdvData->getStageReward()) {
        EXPECT_EQ(reward->title, "通过章节奖励");
        gold.push_back(rec().goldNum);
        // Ends the test at a fourth reward, so a rewardStage that failed to advance can't loop
        // forever.
        ASSERT_LE(gold.size(), 3u);
    }
    // These are running totals: the chapters pay 2000, 3000 and 4000.
    EXPECT_EQ(gold, (std::vector<int>{2000, 5000, 9000}));  // chapters 2, 3 and 4
    EXPECT_EQ(rec().rewardStage, 5);
    // Chapter 3's random chest piece became one concrete piece.
    ASSERT_EQ(dm.modRoleData->equipBagList.size(), 1u);
    EXPECT_EQ(dm.modRoleData->equipBagList[0]->equipData->part, 5);
}

}  // namespace
