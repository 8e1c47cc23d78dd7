/*
 * Checks the ability and skill design tables in two ways: a few rows are compared whole with
 * hand-written copies, and loops over the tables test the rules by which ids, texts and numbers
 * are derived from one another. fields() turns a row into a comparable value. The samples catch a
 * wrong column that no rule covers, while the loops and their final counts catch a row that is
 * missing or breaks the pattern.
 */
#include "TableTestSupport.h"

#include "data/tables/combat/EAttrType.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using AbilitySkillTablesTest = TablesTest;

// resultInfo is a list of floats, so an attribute id is stored there as a float beside its amount.
float attr(EAttrType type) { return static_cast<float>(static_cast<int>(type)); }

TEST_F(AbilitySkillTablesTest, ListedAbilitiesStandAsDesigned) {
    // Columns not named here take the row type's defaults, so the comparison also fails when a
    // table row fills one of them unexpectedly. With resultType 1 resultInfo holds an attribute
    // and an amount, with resultType 2 a skill id.
    const TAbility expected[] = {
        {.id = 1, .moment = 1, .resultType = 1, .resultInfo = {attr(EAttrType::crit), 0.03f}, .describe = "暴击+3%"},
        {.id = 101, .moment = 1, .icon = "abilityIcon_6", .duration = 10, .resultType = 1,
         .resultInfo = {attr(EAttrType::attackSpeedUp), 0.3f}, .describe = "攻击速度+20%"},
        {.id = 201, .moment = 1, .resultType = 1, .resultInfo = {attr(EAttrType::moveSpeedUp), -0.3f},
         .describe = "移动速度-30%"},
        {.id = 2004, .moment = 1, .resultType = 2, .resultInfo = {101}, .describe = "【伤心暴雪】冰晶数量增加10颗"},
        {.id = 3036, .moment = 1, .resultType = 2, .resultInfo = {136}, .describe = "【毁灭火雨】伤害增加50%"},
        {.id = 10907, .moment = 1, .resultType = 1, .resultInfo = {attr(EAttrType::fireUp), 0.07f},
         .describe = "火焰技能伤害+7%"},
        {.id = 11520, .moment = 1, .resultType = 1, .resultInfo = {15, 0.2f}, .describe = "红心恢复+20%"},
    };
    for (const TAbility& e : expected) EXPECT_EQ(fields(*TableData::getTAbilityData(e.id)), fields(e)) << e.id;
    EXPECT_EQ(TableData::TAbilityArr.front().id, 1);
    EXPECT_EQ(TableData::TAbilityArr.back().id, 11520);
}

TEST_F(AbilitySkillTablesTest, LevelStepsFollowTheirGroupRule) {
    // Keyed by the hundreds of the id above 10000. Numbers 8 and 14 have no entry, and a row in
    // such a group makes at() throw, which fails the test.
    const std::map<int, std::pair<EAttrType, std::string>> groups = {
        {1, {EAttrType::attackUp, "攻击"}},          {2, {EAttrType::hpUp, "生命"}},
        {3, {EAttrType::crit, "暴击"}},              {4, {EAttrType::moveSpeedUp, "移动速度"}},
        {5, {EAttrType::defence, "伤害减免"}},       {6, {EAttrType::attackSpeedUp, "攻击速度"}},
        {7, {EAttrType::tough, "暴击抵抗"}},         {9, {EAttrType::fireUp, "火焰技能伤害"}},
        {10, {EAttrType::iceUp, "冰霜技能伤害"}},    {11, {EAttrType::lighteUp, "闪电技能伤害"}},
        {12, {EAttrType::poisoneUp, "毒素技能伤害"}}, {13, {EAttrType::shadoweUp, "暗影技能伤害"}},
        {15, {EAttrType::heratHpUp, "红心恢复"}},
    };
    int steps = 0;
    for (const TAbility& a : TableData::TAbilityArr) {
        if (a.id < 10000) continue;
        ++steps;
        // Id 10907 gives group 9 and step 7: fire damage, 0.07 and a text ending in +7%.
        const int group = (a.id - 10000) / 100;
        const int k = a.id % 100;
        const auto& [type, label] = groups.at(group);
        // Exact comparison holds because the step and 100 are exact floats, so their quotient
        // rounds to the same float as a literal such as 0.07f.
        EXPECT_EQ(a.resultInfo, (std::vector<float>{attr(type), static_cast<float>(k) / 100}));
        EXPECT_EQ(a.describe, label + "+" + std::to_string(k) + "%");
        EXPECT_EQ(std::make_tuple(a.moment, a.duration, a.resultType, a.icon), std::make_tuple(1, 0.0f, 1, std::string()));
    }
    // The loop cannot notice an absent row; this total does.
    EXPECT_EQ(steps, 190);
}

TEST_F(AbilitySkillTablesTest, SkillRowsStandAsDesigned) {
    const TSkill thorns = {.id = 114, .name = "荆棘回旋", .type = 1, .element = 4, .index = 14, .emitterArr = {1070},
                           .triggerType = 1, .icon = "skillIcon_114", .unLockStage = 8, .scrollId = 214,
                           .ratioArr = {22, 27, 33, 42, 53, 66}, .describe = "扔出一个回旋飞刀。"};
    EXPECT_EQ(fields(*TableData::getTSkillData(114)), fields(thorns));
    // A type 2 skill may borrow another skill's icon, here 105's, so the icon rule below covers
    // type 1 alone.
    const TSkill frostSlash = {.id = 202, .name = "寒光斩", .type = 2, .element = 2, .index = 2, .emitterArr = {30220},
                               .triggerType = 1, .icon = "skillIcon_105", .unLockStage = 999, .scrollId = 0,
                               .ratioArr = {18, 22, 27, 35, 44, 54}, .describe = "前方飞出锋利的剑气。"};
    EXPECT_EQ(fields(*TableData::getTSkillData(202)), fields(frostSlash));
    EXPECT_EQ(TableData::getTSkillData(129)->emitterArr, (std::vector<int>{1340, 1350}));
}

TEST_F(AbilitySkillTablesTest, SkillsKeepTheirRules) {
    const std::set<int> bases = {10, 12, 14, 16, 18, 20, 22};
    std::map<int, int> unlockedAt;
    for (const TSkill& s : TableData::TSkillArr) {
        // Ids below 200 are type 1, the rest type 2. Skill 114 thus has index 14 and scroll 214,
        // while 202 has index 2 and no scroll.
        const bool orb = s.id < 200;
        EXPECT_EQ(s.type, orb ? 1 : 2) << s.id;
        EXPECT_EQ(s.index, orb ? s.id - 100 : s.id - 200) << s.id;
        EXPECT_EQ(s.scrollId, orb ? s.id + 100 : 0) << s.id;
        if (orb) {
            EXPECT_EQ(s.icon, "skillIcon_" + std::to_string(s.id));
            ++unlockedAt[s.unLockStage];
        } else {
            EXPECT_EQ(s.unLockStage, 999);
            EXPECT_EQ(s.triggerType, 1) << s.id;
        }
        // The steps below index six values, so a shorter list has to stop the test here.
        ASSERT_EQ(s.ratioArr.size(), 6u) << s.id;
        const int b = s.ratioArr[0];
        EXPECT_TRUE(bases.count(b)) << s.id;
        const double steps[] = {1, 1.2, 1.5, 1.9, 2.4, 3};
        // Six steps, rounded up from the base: 22 gives 22, 26.4 to 27, 33, 41.8 to 42, 52.8 to
        // 53, and 66. The tiny subtraction keeps a product that lands just above a whole number
        // from being pushed up by one.
        for (int q = 0; q < 6; ++q) EXPECT_EQ(s.ratioArr[q], static_cast<int>(std::ceil(steps[q] * b - 1e-9))) << s.id;
    }
    // Twelve at the start and two in each of twelve chapters make 36. A chapter without skills
    // reads as 0 and fails.
    EXPECT_EQ(unlockedAt[1], 12);
    for (int chapter = 2; chapter <= 13; ++chapter) EXPECT_EQ(unlockedAt[chapter], 2) << chapter;
}

TEST_F(AbilitySkillTablesTest, ANewPlayerOwnsTheTwelveStarterSkills) {
    std::set<int> owned;
    for (const TSkill& s : TableData::TSkillArr) {
        if (s.type == 1 && s.unLockStage == 1) owned.insert(s.id);
    }
    // The ids are spelled out because the count of twelve would still hold if two skills swapped
    // chapters.
    EXPECT_EQ(owned, (std::set<int>{101, 102, 103, 106, 108, 109, 111, 113, 116, 117, 118, 130}));
}

}  // namespace
