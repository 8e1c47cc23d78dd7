/*
 * Stages player states in the save record and checks what the skill module does with them: box
 * prices and refusals, orb payout, levelling, chapter unlocks and like counts. SetUp starts the
 * fixture, runs one frame and keeps a raw pointer to the live module; tests then write through
 * rec() or a live skill, call the module, and read the result back from the record, the live
 * dictionary or the sent logs. Live skills and record entries begin as the same objects but become
 * separate copies after a rewrite, so it matters which side a test touches.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/tables/TableData.h"
#include "support/PlayerDataFixture.h"

namespace {

class SkillRulesTest : public testsupport::PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        start();
        endFrame();
        skills = dm.modSkillData.get();
    }
    // The lookup result is dereferenced twice without a check, so the id must belong to a skill
    // the player owns.
    SkillData& skill(int id) { return **skills->ownSkillDic.find(id); }
    // Summing over an element makes a test independent of which skills the random orbs pick:
    // wherever they land within the element, the total rises by the same amount.
    int elementExp(int element) {
        int sum = 0;
        for (const auto& [id, s] : skills->ownSkillDic)
            if (s->skillData->element == element) sum += s->saveData->exp;
        return sum;
    }

    ModSkillData* skills = nullptr;
};

TEST_F(SkillRulesTest, ANewPlayerOwnsTheTwelveStartingSkills) {
    EXPECT_EQ(skills->ownSkillDic.size(), 12u);
    EXPECT_EQ(skills->likeSkillCount, 0);
    EXPECT_EQ(skills->skillBoxList.size(), 3u);
    // The live skills share the record's own entries until the first rewrite.
    EXPECT_EQ(skill(101).saveData, *rec().ownSkillDic.find(101));
}

TEST_F(SkillRulesTest, BoxPurchaseChecksFreeMarkThenDailyLimitThenCrystals) {
    const SkillBoxData& box = *skills->skillBoxList[0];
    struct Case {
        const char* name;
        int bought, crystals;
        bool free;
        int code;
    };
    // Code 0 allows the purchase, 1 means the daily limit, 2 too few crystals. The values isolate
    // one rule at a time: the tenth-box case has 1000 crystals, so the limit alone can refuse it,
    // while the re-rolled box has 10 bought and no crystals, so the free mark must outrank both
    // other checks.
    for (const Case& c : std::vector<Case>{
             {"the day's first box costs nothing", 0, 0, false, 0},
             {"the tenth box was the last", 10, 1000, false, 1},
             {"a re-rolled box opens free past the limit", 10, 0, true, 0},
             {"the fourth box costs 30", 3, 29, false, 2},
             {"and is allowed with 30", 3, 30, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        rec().daySkillBoxBuyCount = c.bought;
        rec().crystalNum = c.crystals;
        rec().isFreeRefreshSkillBox = c.free;
        EXPECT_EQ(skills->checkBuySkillBox(box), c.code);
    }
}

TEST_F(SkillRulesTest, OpeningBoxesPaysCountsAndRollsAnew) {
    rec().crystalNum = 100;
    // The day's first box counts but costs nothing.
    skills->buySkillBox(*skills->skillBoxList[0]);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 1);
    EXPECT_EQ(rec().crystalNum, 100);

    // Two re-rolls in a row still give one free box; the next is charged at the current price.
    skills->refreshSkillBox();
    skills->refreshSkillBox();
    EXPECT_EQ(rec().skillBoxRefreshCount, 2);
    skills->buySkillBox(*skills->skillBoxList[0]);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 1);
    EXPECT_EQ(rec().crystalNum, 100);
    EXPECT_FALSE(rec().isFreeRefreshSkillBox);
    // One box is counted so far, because the free one left the count at 1. This is therefore the
    // day's second box, at 20 crystals: 100 - 20 = 80.
    skills->buySkillBox(*skills->skillBoxList[0]);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 2);
    EXPECT_EQ(rec().crystalNum, 80);

    // Too few crystals at the moment of paying: nothing happens.
    rec().crystalNum = 5;
    // The copy holds the same box pointers, so the comparison below proves that no new offer was
    // rolled, not merely that similar boxes came up.
    auto before = skills->skillBoxList;
    EXPECT_TRUE(skills->buySkillBox(*skills->skillBoxList[0]).empty());
    EXPECT_EQ(skills->skillBoxList, before);
    EXPECT_EQ(rec().daySkillBoxBuyCount, 2);
}

TEST_F(SkillRulesTest, ABoxsOrbsGoStraightIntoTheSkillsOfItsElement) {
    auto box = SkillBoxData::create(1, 2);  // 8 orbs, ice
    const int before = elementExp(2);
    const auto offered = skills->skillBoxList;
    auto orbs = skills->buySkillBox(*box);
    ASSERT_EQ(orbs.size(), 8u);
    for (const auto& orb : orbs) {
        EXPECT_EQ(orb->num, 1);
        EXPECT_EQ(TableData::getTSkillData(orb->matTypeParam[0])->element, 2);
    }
    // Eight orbs of one experience point each, whichever skills of element 2 received them.
    EXPECT_EQ(elementExp(2), before + 8);
    EXPECT_TRUE(rec().materialBagDic.empty());
    EXPECT_EQ(skills->skillBoxList.size(), 3u);
    EXPECT_NE(skills->skillBoxList, offered);
    EXPECT_EQ(rec().skillBoxList.size(), 3u);
    EXPECT_EQ(sentLogs<LogSkillBuyBoxData>().back()->skillBoxElement, 2);
}

TEST_F(SkillRulesTest, LevelsArePaidWithOrbsAndKeepTheSurplus) {
    SkillData& s = skill(101);
    s.saveData->level = 3;
    s.saveData->exp = 8;
    // The level was written by hand, so the live skill is refreshed before the check is to work
    // from level 3.
    s.updateData();
    EXPECT_EQ(skills->checkUpSkill(s), 2);
    // Leaving level 3 costs 9: 8 was refused with code 2, and 10 leaves 1 over.
    s.saveData->exp = 10;
    EXPECT_EQ(skills->upSkill(s), 0);
    EXPECT_EQ(s.saveData->level, 4);
    EXPECT_EQ(s.saveData->exp, 1);
    EXPECT_EQ(s.expData->id, 4);
    EXPECT_EQ((*rec().ownSkillDic.find(101))->level, 4);
    EXPECT_EQ(sentLogs<LogSkillLevelUpData>().back()->skillLevel, 4);

    // With 10000 experience, cost cannot be the obstacle, so code 1 here means that level 30 is
    // the last.
    s.saveData->level = 30;
    s.saveData->exp = 10000;
    s.updateData();
    EXPECT_EQ(skills->checkUpSkill(s), 1);

    // After that rewrite the record holds copies; a like still reaches it at once.
    skills->setSkillIsLike(skill(102), true);
    EXPECT_TRUE((*rec().ownSkillDic.find(102))->isLike);
    EXPECT_EQ(skills->likeSkillCount, 1);
}

TEST_F(SkillRulesTest, UnlockingWorksThroughOneChapterPerCall) {
    EXPECT_FALSE(skills->unlockSkill());  // nothing cleared yet
    EXPECT_EQ(rec().unlockSkillStage, 1);
    // Chapters 2 and 3 are now waiting, at two skills each: 12 grows to 14, then 16, and the third
    // call finds nothing left.
    rec().maxStage = 3;
    EXPECT_TRUE(skills->unlockSkill());
    EXPECT_EQ(skills->ownSkillDic.size(), 14u);
    EXPECT_TRUE(skills->unlockSkill());
    EXPECT_EQ(skills->ownSkillDic.size(), 16u);
    EXPECT_FALSE(skills->unlockSkill());
    EXPECT_EQ(rec().unlockSkillStage, 3);
    EXPECT_EQ(rec().ownSkillDic.size(), 16u);
    // Chapters from 14 on unlock nothing, yet each still counts as worked through.
    rec().maxStage = 15;
    rec().unlockSkillStage = 13;
    EXPECT_FALSE(skills->unlockSkill());
    EXPECT_FALSE(skills->unlockSkill());
    EXPECT_EQ(rec().unlockSkillStage, 15);
}

TEST_F(SkillRulesTest, LoadingCountsTheLikedSkills) {
    (*rec().ownSkillDic.find(101))->isLike = true;
    (*rec().ownSkillDic.find(103))->isLike = true;
    // The likes were set directly on the record, past setSkillIsLike, so the count can only come
    // from loading again.
    skills->initSaveData();
    EXPECT_EQ(skills->likeSkillCount, 2);
}

}  // namespace
