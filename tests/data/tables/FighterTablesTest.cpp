/*
 * Checks the hero, monster, monster type and action tables, and the links between them. Heroes and
 * monsters name actions by id in their action arrays, and an action's first typeInfo entry has to
 * agree with the attackScope of the monsters using it. Rows with individual numbers are compared
 * whole or in part, while the rest are held to rules that loop over the table. One test also runs
 * the level growth arithmetic on real hero rows, since its result depends on the field types.
 */
#include "TableTestSupport.h"

#include "data/tables/TConstant.h"

#include <cmath>
#include <set>
#include <type_traits>

namespace {

using FighterTablesTest = TablesTest;

TEST_F(FighterTablesTest, HeroRowsStandAsDesigned) {
    // The second entry of moveActionArr is the hero's own walking attack, 202000 plus the hero id,
    // while the other three entries are the same for all four heroes.
    const THero expected[] = {
        {.id = 1, .name = "阿文", .crit = 0.05f, .moveSpeed = 6, .attackScope = 6, .attackEmitter = 101, .attack = 30,
         .attackGrow = 6, .hp = 150, .hpGrow = 30, .skillId = 201, .unlockStage = 1,
         .abilityArr = {10303, 11308, 10703, 10204}, .moveActionArr = {400001, 202001, 300001, 100001},
         .stopActionArr = {400001, 300001, 200023, 100001}, .icon = "hero_1", .iconGray = "hero_1_2",
         .showPrefab = "HeroShowUnit_1", .battlePrefab = "HeroUnit_1"},
        {.id = 2, .name = "虎哥", .crit = 0.05f, .moveSpeed = 6, .attackScope = 5, .attackEmitter = 102, .attack = 28,
         .attackGrow = 5.6f, .hp = 180, .hpGrow = 36, .skillId = 202, .unlockStage = 4,
         .abilityArr = {10203, 10104, 11006, 10304}, .moveActionArr = {400001, 202002, 300001, 100001},
         .stopActionArr = {400001, 300001, 200035, 100001}, .icon = "hero_2", .iconGray = "hero_2_2",
         .showPrefab = "HeroShowUnit_2", .battlePrefab = "HeroUnit_2"},
        {.id = 3, .name = "梅莉", .crit = 0.05f, .moveSpeed = 6, .attackScope = 7, .attackEmitter = 103, .attack = 33,
         .attackGrow = 6.6f, .hp = 130, .hpGrow = 26, .skillId = 203, .unlockStage = 9,
         .abilityArr = {10604, 10504, 10103, 11106}, .moveActionArr = {400001, 202003, 300001, 100001},
         .stopActionArr = {400001, 300001, 200036, 100001}, .icon = "hero_3", .iconGray = "hero_3_2",
         .showPrefab = "HeroShowUnit_3", .battlePrefab = "HeroUnit_3"},
        {.id = 4, .name = "小罗斯", .crit = 0.05f, .moveSpeed = 6, .attackScope = 6, .attackEmitter = 104, .attack = 32,
         .attackGrow = 6.4f, .hp = 135, .hpGrow = 27, .skillId = 204, .unlockStage = 15,
         .abilityArr = {10505, 10907, 11508, 10205}, .moveActionArr = {400001, 202004, 300001, 100001},
         .stopActionArr = {400001, 300001, 200037, 100001}, .icon = "hero_4", .iconGray = "hero_4_2",
         .showPrefab = "HeroShowUnit_4", .battlePrefab = "HeroUnit_4"},
    };
    for (const THero& e : expected) EXPECT_EQ(fields(*TableData::getTHeroData(e.id)), fields(e)) << e.id;
    for (const THero& h : TableData::THeroArr) {
        // Each hero needs as many abilities as there are unlock levels, at present four of each,
        // so adding a level means adding an ability to every hero.
        EXPECT_EQ(h.abilityArr.size(), TConstant::heroAbilityUnlockLevelArr.size()) << h.id;
    }
}

// Level growth is taken in single precision: in double, 32 + 6.4f x 5 lands just above 64 and
// rounds up to 65.
TEST_F(FighterTablesTest, LevelGrowthRestsOnSinglePrecisionGrowValues) {
    // Widening either field to double would stop the build here, before the rounding below could
    // change unnoticed.
    static_assert(std::is_same_v<decltype(THero::attackGrow), float>);
    static_assert(std::is_same_v<decltype(THero::hpGrow), float>);
    const THero& hero4 = *TableData::getTHeroData(4);
    // Level 6 means five steps of growth. 6.4f is a hair above 6.4, but the float product rounds
    // back to exactly 32, so the sum is 64 and ceil leaves it alone.
    EXPECT_EQ(std::ceil(static_cast<float>(hero4.attack) + hero4.attackGrow * static_cast<float>(6 - 1)), 64.0f);
    // The counterexample: in double the tiny excess of 6.4f survives the multiplication, and ceil
    // lifts the sum to 65.
    EXPECT_EQ(std::ceil(hero4.attack + static_cast<double>(hero4.attackGrow) * 5), 65.0);

    const THero& hero2 = *TableData::getTHeroData(2);
    // One step of growth gives 28 + 5.6 = 33.6, rounded up to 34. The hp below lands on a whole
    // number, 180 + 36 = 216, which ceil must not raise.
    EXPECT_EQ(std::ceil(static_cast<float>(hero2.attack) + hero2.attackGrow), 34.0f);
    EXPECT_EQ(std::ceil(static_cast<float>(hero2.hp) + hero2.hpGrow), 216.0f);
}

TEST_F(FighterTablesTest, MonstersTakeTheirClassColumnsSaveTheExceptions) {
    const TMonster bigChest = {.id = 2002, .name = "大宝箱", .type = 2, .miniType = {1, 50}, .power = 30, .attack = 1,
                               .crit = 0.1f, .hp = 1200, .defense = 0, .moveSpeed = 3, .attackScope = 0, .gold = 60,
                               .prefab = "Monster_2002", .actionArr = {400001, 500002, 300001, 100001}};
    EXPECT_EQ(fields(*TableData::getTMonsterData(2002)), fields(bigChest));

    // These ids escape only the class numbers. The loop checks their prefab and actions before it
    // skips them.
    const std::set<int> exceptions = {38, 39, 2001, 2002};
    for (const TMonster& m : TableData::TMonsterArr) {
        EXPECT_EQ(m.prefab, "Monster_" + std::to_string(m.id));
        // Guards the indexes read below. Entry 1 is not compared here because it differs by
        // monster: 2002 has the escape action 500002 there, and the designed attacks are matched
        // by their own test.
        ASSERT_EQ(m.actionArr.size(), 4u) << m.id;
        EXPECT_EQ(m.actionArr[0], 400001) << "death comes first: " << m.id;
        EXPECT_EQ(m.actionArr[2], 300001) << m.id;
        EXPECT_EQ(m.actionArr[3], 100001) << m.id;
        if (exceptions.count(m.id)) continue;
        // Type 2 picks the elite numbers, and any other type takes the normal ones. An elite thus
        // has power 30, attack 25 and hp 300 where a normal monster has 10, 20 and 100. Speed and
        // range are not part of the class and stay uncompared.
        const bool elite = m.type == 2;
        EXPECT_EQ(std::make_tuple(m.miniType, m.power, m.attack, m.crit, m.hp, m.defense, m.gold),
                  std::make_tuple(std::vector<int>{0}, elite ? 30 : 10, elite ? 25 : 20, elite ? 0.2f : 0.1f,
                                  elite ? 300 : 100, 0.0f, elite ? 8 : 3))
            << m.id;
    }
    const TMonster& miniSpider = *TableData::getTMonsterData(38);
    // The two exceptions lie just outside the class numbers: 38 falls below the normal 10, 20 and
    // 100, and 39 rises a little above the elite 30, 25 and 300.
    EXPECT_EQ(std::make_tuple(miniSpider.power, miniSpider.attack, miniSpider.hp), std::make_tuple(7, 15, 70));
    const TMonster& squint = *TableData::getTMonsterData(39);
    EXPECT_EQ(std::make_tuple(squint.power, squint.attack, squint.hp), std::make_tuple(32, 26, 320));
    const TMonster& smallChest = *TableData::getTMonsterData(2001);
    // The small chest shares attack 1 and crit 0.1f with the big one, but has 400 hp against 1200
    // and 30 gold against 60.
    EXPECT_EQ(std::make_tuple(smallChest.miniType, smallChest.attack, smallChest.hp, smallChest.gold, smallChest.crit),
              std::make_tuple(std::vector<int>{1, 20}, 1, 400, 30, 0.1f));
}

TEST_F(FighterTablesTest, ElitesRollThreeHeartRowsAndNormalsTwo) {
    // Pairs of monster type id and expected number of heart rows. Whatever the number, each heart
    // row has four entries.
    const std::pair<int, size_t> classes[] = {{1, 2}, {2, 3}, {3, 3}};
    for (const auto& [id, rows] : classes) {
        const TMonsterType& t = *TableData::getTMonsterTypeData(id);
        EXPECT_EQ(t.heartDrop.size(), rows) << id;
        for (const std::vector<float>& drop : t.heartDrop) EXPECT_EQ(drop.size(), 4u) << id;
    }
    EXPECT_EQ(TableData::getTMonsterTypeData(2)->heartDrop[2], (std::vector<float>{3, 0.01f, 1, 1}));
}

// The plain monster attacks whose timing is ours keep to melee and ranged bands, and their first
// entry mirrors the range of the monster that uses them.
TEST_F(FighterTablesTest, DesignedMonsterAttacksKeepTheirTimingBands) {
    const std::vector<int> designed =
        joined({idRange(200006, 200021), {200024}, idRange(200026, 200033), {200038, 200039}});
    // Checks the list itself before it is used: 16 + 1 + 8 + 2 ids. A mistyped range would
    // otherwise quietly test fewer actions.
    ASSERT_EQ(designed.size(), 27u);
    for (int id : designed) {
        const TAction& a = *TableData::getTActionData(id);
        // Four entries must exist before indexes 0 to 3 are read.
        ASSERT_EQ(a.typeInfo.size(), 4u) << id;
        EXPECT_EQ(a.miniType, 0) << id;
        EXPECT_TRUE(a.beginTrigger.empty()) << id;
        // The bounds are inclusive, and both sides are floats, so a value sitting exactly on 1.2f
        // or 4.0f passes.
        EXPECT_GE(a.typeInfo[1], 1.2f) << id;
        EXPECT_LE(a.typeInfo[1], 4.0f) << id;
        EXPECT_GE(a.typeInfo[2], 0.0f) << id;
        EXPECT_LE(a.typeInfo[2], 0.6f) << id;
        EXPECT_GE(a.typeInfo[3], 0.13f) << id;
        EXPECT_LE(a.typeInfo[3], 0.55f) << id;
        int users = 0;
        for (const TMonster& m : TableData::TMonsterArr) {
            if (m.actionArr[1] != id) continue;
            ++users;
            // Several monsters may share an action, provided their ranges are all equal to its
            // first entry. Changing attackScope on one of them therefore means changing the action
            // and its other users, or giving that monster another action.
            EXPECT_EQ(a.typeInfo[0], m.attackScope) << id << " used by " << m.id;
        }
        // Without this, an action that no monster uses would pass, since the range check above
        // would never run for it.
        EXPECT_GE(users, 1) << id;
    }
}

TEST_F(FighterTablesTest, ActionsBehaveByTheirFamily) {
    for (const TAction& a : TableData::TActionArr) {
        // Integer division leaves the leading digit of the six-digit id: 202001 gives 2 and 500002
        // gives 5. A new action must take its id from the block of its type.
        EXPECT_EQ(a.type, a.id / 100000) << a.id;
        // Works both ways: a type 2 action needs an emitter, and an action of another type must
        // not have one.
        EXPECT_EQ(!a.emitterArr.empty(), a.type == 2) << a.id;
        EXPECT_EQ(a.miniTypeInfo.size(), a.miniType == 1 ? 2u : 0u) << a.id;
        // The ids 202001 to 202004 are the ones that divide to 202, so miniType 2 is tied to
        // exactly that block.
        EXPECT_EQ(a.miniType == 2, a.id / 1000 == 202) << "only the heroes walk while attacking: " << a.id;
    }
    // Fields not named here keep their defaults, and the whole-row comparison requires the table
    // row to leave them so too.
    const TAction escape = {.id = 500002, .type = 5, .typeInfo = {22, 3}};
    EXPECT_EQ(fields(*TableData::getTActionData(500002)), fields(escape));
    EXPECT_EQ(TableData::getTActionTypeData(3)->ani, "run");
    EXPECT_TRUE(TableData::getTActionTypeData(3)->isLoop);
    EXPECT_FALSE(TableData::getTActionTypeData(4)->isLoop);
}

}  // namespace
