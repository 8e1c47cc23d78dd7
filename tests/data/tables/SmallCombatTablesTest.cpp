/*
 * Covers the constants and the smaller combat tables: effects, warnings, traps, attributes,
 * elements, hearts and drop balls. Most checks derive the expected value from the row's id or type
 * and list just the rows that depart from the rule. Others follow an id held in one row to another
 * row and check that it leads back.
 */
#include "TableTestSupport.h"

#include "data/tables/TConstant.h"

namespace {

using SmallCombatTablesTest = TablesTest;

TEST_F(SmallCombatTablesTest, ConstantsHoldTheirValuesReadOrNot) {
    EXPECT_EQ(TConstant::gameName, "tessarune");
    EXPECT_EQ(TConstant::version, "1.4.1");
    EXPECT_EQ(TConstant::heroAbilityUnlockLevelArr, (std::array<int, 4>{20, 40, 60, 80}));
    // Exact float comparison works because the literals carry the f suffix. A plain 0.4 would be a
    // double and would not equal the stored value.
    EXPECT_EQ(TConstant::heroHurtTime, 0.4f);
    EXPECT_EQ(TConstant::ballDropRatio, 0.5f);
    const std::pair<int, int> ints[] = {
        {TConstant::maxPower, 90},           {TConstant::powerBackTime, 600},
        {TConstant::maxStageCount, 24},      {TConstant::stageCostPower, 5},
        {TConstant::towerCostPower, 2},      {TConstant::endlessMaxWave, 30},
        {TConstant::challengeTowerMaxFloor, 300}, {TConstant::shopCrystalResetTime, 10080},
        {TConstant::daySkillBuyCount, 10},   {TConstant::skillMaxLevel, 30},
        // Nothing reads these four, yet they keep their values.
        {TConstant::adsGoldNum, 1000},       {TConstant::adsGoldLevelRaito, 500},
        {TConstant::dayEndlessCount, 3},     {TConstant::shopEquipRefreshCrystal, 100},
    };
    for (const auto& [actual, expected] : ints) EXPECT_EQ(actual, expected);
}

TEST_F(SmallCombatTablesTest, EffectsLastOneSecondSaveTheListedOnes) {
    // Ids listed here have their own life time, and any other effect must last 1.0f. A new effect
    // with another duration needs an entry here.
    const std::map<int, float> lifeTimes = {{2, 2}, {16, 5}, {20, 2.5f}, {25, 2}, {30, 0.8f}, {35, 11}};
    for (const TEffect& e : TableData::TEffectArr) {
        EXPECT_EQ(e.prefab, "effect_" + std::to_string(e.id));
        EXPECT_EQ(e.isFollow, e.id == 50) << e.id;
        const auto found = lifeTimes.find(e.id);
        EXPECT_EQ(e.lifeTime, found == lifeTimes.end() ? 1.0f : found->second) << e.id;
    }
}

TEST_F(SmallCombatTablesTest, WarningsAndTrapsStandAsDesigned) {
    const TWarn line = {.id = 3001, .type = 3, .index = 1, .lifeTime = 1, .scale = 1, .length = 4, .prefab = "Warn_3",
                        .describe = "红眼机器人攻击"};
    EXPECT_EQ(fields(*TableData::getTWarnData(3001)), fields(line));
    const TWarn barrage = {.id = 1001, .type = 1, .index = 1, .lifeTime = 1.3f, .scale = 0.65f, .length = 0,
                           .prefab = "Warn_1", .describe = "大巫师弹幕"};
    EXPECT_EQ(fields(*TableData::getTWarnData(1001)), fields(barrage));
    // The prefab number comes from the type and not from the id, so 1001 uses Warn_1 and 3001 uses
    // Warn_3.
    for (const TWarn& w : TableData::TWarnArr) EXPECT_EQ(w.prefab, "Warn_" + std::to_string(w.type)) << w.id;

    // The emitter ids jump from 75 to 79, so they are written out and not computed from the trap
    // id.
    const std::pair<int, int> emitters[] = {{101, 72}, {102, 73}, {103, 74}, {104, 75}, {105, 79}, {106, 80}};
    int index = 0;
    for (const auto& [id, emitter] : emitters) {
        // The index is raised before use, so trap 101 gets 1 and trap 106 gets 6. The order of the
        // pairs above therefore matters.
        const TTrap trap = {.id = id, .type = 1, .typeInfo = {emitter}, .index = ++index,
                            .prefab = "trap_" + std::to_string(id), .attack = 20};
        EXPECT_EQ(fields(*TableData::getTTrapData(id)), fields(trap));
    }
}

TEST_F(SmallCombatTablesTest, AttributeCompanionsPointAtEachOther) {
    for (const TAttrType& a : TableData::TAttrTypeArr) {
        // Zero means that there is no companion. Otherwise the row named by upId must name this
        // row as its baseId, and the second check asks the same from the other end, so a link
        // entered on one side only fails.
        if (a.upId != 0) {
            EXPECT_EQ(TableData::getTAttrTypeData(a.upId)->baseId, a.id) << a.id;
        }
        if (a.baseId != 0) {
            EXPECT_EQ(TableData::getTAttrTypeData(a.baseId)->upId, a.id) << a.id;
        }
    }
    EXPECT_EQ(TableData::getTAttrTypeData(15)->name, "红心恢复提升");
    EXPECT_EQ(TableData::getTElementData(5)->iconBig, "element_big_5");
}

TEST_F(SmallCombatTablesTest, HeartsAndBallsStandAsDesigned) {
    const THeart& big = *TableData::getTHeartData(3);
    EXPECT_EQ(std::make_tuple(big.name, big.hpRatio, big.scale, big.lifeTime),
              std::make_tuple(std::string("超红心"), 0.2f, 1.4f, 20.0f));
    for (const TDropBall& ball : TableData::TDropBallArr) {
        // Balls 1 to 3 grant abilities 100 to 102, a block of their own in the ability table.
        // Adding a ball means adding the ability with the matching id.
        EXPECT_EQ(ball.abilityId, 99 + ball.id);
        EXPECT_EQ(ball.prefab, "Ball_" + std::to_string(ball.id));
    }
}

}  // namespace
