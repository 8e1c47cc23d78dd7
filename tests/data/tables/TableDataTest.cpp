/*
 * Tests the registry as a whole: that its arrays hold what the row builders produce, that ids
 * ascend, that a repeated init changes nothing and that lookups hit or miss as they should.
 * allTables reduces every array to id lists, which the first two tests walk with one loop each.
 * The later tests use the arrays and lookups directly, and the last spells out the exact ids of
 * the combat tables. One id, 200037, occurs twice in the action table, and several tests are built
 * around that.
 */
#include "TableTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The vectors are copies of the ids, so rows of different types fit into one list and nothing here
// points into the registry.
struct Registered {
    const char* table;
    std::vector<int> stored;  // ids in the registry's array
    std::vector<int> built;   // ids of a fresh build of the same table
};

// The element type of the array selects the builder, so a table cannot be compared with another
// table's rows by mistake. Row::create() runs anew on each call. Only ids are kept, so differences
// in other fields go unseen here.
template <class Row>
Registered registered(const char* table, const std::vector<Row>& stored) {
    return {table, idsOf(stored), idsOf(Row::create())};
}

// All 38 arrays in the registry's order.
std::vector<Registered> allTables() {
    using T = TableData;
    // The names appear in failure messages, but "TAction" also matters to the code: the uniqueness
    // test compares against it to allow the duplicate id.
    return {
        registered("TEquipType", T::TEquipTypeArr),     registered("TShopCrystal", T::TShopCrystalArr),
        registered("TBullet", T::TBulletArr),           registered("TTool", T::TToolArr),
        registered("TBox", T::TBoxArr),                 registered("TSkillBuy", T::TSkillBuyArr),
        registered("TElement", T::TElementArr),         registered("THeroLevel", T::THeroLevelArr),
        registered("TEquipPart", T::TEquipPartArr),     registered("TAbility", T::TAbilityArr),
        registered("TPlayerLevel", T::TPlayerLevelArr), registered("TEquip", T::TEquipArr),
        registered("TAttrType", T::TAttrTypeArr),       registered("TAction", T::TActionArr),
        registered("TServer", T::TServerArr),           registered("TDropBall", T::TDropBallArr),
        registered("TMonsterType", T::TMonsterTypeArr), registered("TEffect", T::TEffectArr),
        registered("TMonster", T::TMonsterArr),         registered("TTrap", T::TTrapArr),
        registered("TQuality", T::TQualityArr),         registered("TPrice", T::TPriceArr),
        registered("THero", T::THeroArr),               registered("TText", T::TTextArr),
        registered("THeart", T::THeartArr),             registered("TMaterial", T::TMaterialArr),
        registered("TWarn", T::TWarnArr),               registered("TEmitter", T::TEmitterArr),
        registered("TEquipLevel", T::TEquipLevelArr),   registered("TSkillExp", T::TSkillExpArr),
        registered("TStage", T::TStageArr),             registered("TTower", T::TTowerArr),
        registered("TActionType", T::TActionTypeArr),   registered("TSkill", T::TSkillArr),
        registered("TChallenge", T::TChallengeArr),     registered("TWave", T::TWaveArr),
        registered("TRes", T::TResArr),                 registered("TSign", T::TSignArr),
    };
}

using TableDataTest = TablesTest;

TEST_F(TableDataTest, InitStoresWhatEachBuilderMakes) {
    const std::vector<Registered> tables = allTables();
    // Catches a line lost from the list above, which would otherwise drop its table from the
    // checks without a failure.
    ASSERT_EQ(tables.size(), 38u);
    for (const Registered& t : tables) {
        EXPECT_EQ(t.stored, t.built) << t.table;
    }
}

TEST_F(TableDataTest, EveryTableAscendsWithUniqueIdsButTheOneActionDuplicate) {
    for (const Registered& t : allTables()) {
        // is_sorted accepts equal neighbours, so repeats need the loop below. The order in turn is
        // what lets that loop find them all by comparing neighbours.
        EXPECT_TRUE(std::is_sorted(t.stored.begin(), t.stored.end())) << t.table;
        std::vector<int> repeated;
        // Starting at 1 gives each row a predecessor and makes an empty table pass without reading
        // anything.
        for (size_t i = 1; i < t.stored.size(); ++i) {
            if (t.stored[i] == t.stored[i - 1]) repeated.push_back(t.stored[i]);
        }
        // The name is wrapped in std::string to compare the text and not the pointers. An id
        // occurring three times would be recorded twice, so even 200037 may appear no more than
        // twice.
        const std::vector<int> allowed = std::string(t.table) == "TAction" ? std::vector<int>{200037} : std::vector<int>{};
        EXPECT_EQ(repeated, allowed) << t.table;
    }
}

TEST_F(TableDataTest, SecondInitKeepsEveryRowWhereItWas) {
    // Addresses and a size are taken before the second init. Rows stored elsewhere would show in
    // the addresses, and rows appended again would show in the size. The action chosen is the
    // duplicated id, so the lookup must also keep choosing the same one of its two rows.
    const TBullet* bullet = TableData::getTBulletData(3);
    const TAction* action = TableData::getTActionData(200037);
    const size_t abilities = TableData::TAbilityArr.size();

    TableData::init();

    EXPECT_EQ(TableData::getTBulletData(3), bullet);
    EXPECT_EQ(TableData::getTActionData(200037), action);
    EXPECT_EQ(TableData::TAbilityArr.size(), abilities);
}

TEST_F(TableDataTest, DuplicateActionIdFindsTheFirstRow) {
    const TAction* first = TableData::getTActionData(200037);
    ASSERT_NE(first, nullptr);
    // 100001 sits at index 0 and 200001 at index 1, so 200037 first appears at index 37 and again
    // at 38.
    EXPECT_EQ(first, &TableData::TActionArr[37]);
    // Emitter 104 is also the attackEmitter of hero 4, whose stopActionArr names 200037. Were the
    // lookup to return the second row, that hero would get emitter 76.
    EXPECT_EQ(first->emitterArr, std::vector<int>{104});
    EXPECT_EQ(TableData::TActionArr[38].emitterArr, std::vector<int>{76});
}

TEST_F(TableDataTest, LookupsFindTheirRowAndMissEverythingElse) {
    // Each lookup returns a different row type. Converting the pointers to const void* lets one
    // array hold all the cases, and the lambdas delay each call until the loop below.
    struct Case {
        const char* what;
        std::function<const void*()> lookup;
        bool found;
    };
    using T = TableData;
    // The misses sit right beside valid ids: waves run from 1 to 20, level steps of group 1 end at
    // 10110, orb skills end at 136, and attribute 103 lies between 102 and 104. A lookup that
    // clamped or took the nearest row would fail here.
    const Case cases[] = {
        {"first bullet", [] { return T::getTBulletData(3); }, true},
        {"last ability", [] { return T::getTAbilityData(11520); }, true},
        {"emitter named by action 200022", [] { return T::getTEmitterData(32); }, false},
        {"wave past the table", [] { return T::getTWaveData(21); }, false},
        {"wave 0", [] { return T::getTWaveData(0); }, false},
        {"ability gap", [] { return T::getTAbilityData(7); }, false},
        {"missing level step", [] { return T::getTAbilityData(10111); }, false},
        {"skill past the orbs", [] { return T::getTSkillData(137); }, false},
        {"skill 200", [] { return T::getTSkillData(200); }, false},
        {"attribute gap", [] { return T::getTAttrTypeData(103); }, false},
        {"element 0", [] { return T::getTElementData(0); }, false},
        {"element 6", [] { return T::getTElementData(6); }, false},
        {"trap below range", [] { return T::getTTrapData(100); }, false},
        {"trap above range", [] { return T::getTTrapData(107); }, false},
        {"no +1 row of a hero skill", [] { return T::getTEmitterData(30111); }, false},
        // Ids from another table's range never reach across.
        {"trap id as monster", [] { return T::getTMonsterData(101); }, false},
        {"warning id as effect", [] { return T::getTEffectData(1001); }, false},
        {"monster id as hero", [] { return T::getTHeroData(2001); }, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lookup() != nullptr, c.found) << c.what;
    }
}

TEST_F(TableDataTest, CombatTablesHoldTheirIds) {
    std::vector<int> levelSteps;
    // Groups 1 to 7 have ten steps each, so group 1 gives 10101 to 10110. Those on the next line
    // have twenty, so group 15 gives 11501 to 11520. Groups 8 and 14 do not exist. The groups must
    // be listed in ascending order, because the result is compared with the table in its stored
    // order.
    for (int group : {1, 2, 3, 4, 5, 6, 7}) levelSteps = joined({levelSteps, idRange(10001 + 100 * group, 10010 + 100 * group)});
    for (int group : {9, 10, 11, 12, 13, 15}) levelSteps = joined({levelSteps, idRange(10001 + 100 * group, 10020 + 100 * group)});

    // The count is written by hand beside the id list, so a slip in a range has to agree with a
    // second, independent number before it can pass.
    struct Expected {
        const char* table;
        std::vector<int> stored;
        std::vector<int> ids;
        size_t count;
    };
    using T = TableData;
    // For abilities, 6 + 9 + 3 + 2 + 36 + 36 and the 190 level steps make 282. In the action list
    // the second range starts at 200037 again, which is how the duplicate enters the expected ids
    // and brings the count to 54. Adding a row to one of these tables means changing both its
    // ranges and its count.
    const Expected tables[] = {
        {"TBullet", idsOf(T::TBulletArr), bulletAndEmitterIds(), 198},
        {"TEmitter", idsOf(T::TEmitterArr), bulletAndEmitterIds(), 198},
        {"TElement", idsOf(T::TElementArr), idRange(1, 5), 5},
        {"TAbility", idsOf(T::TAbilityArr),
         joined({idRange(1, 6), idRange(11, 19), idRange(100, 102), {200, 201}, idRange(2001, 2036), idRange(3001, 3036),
                 levelSteps}),
         282},
        {"TAttrType", idsOf(T::TAttrTypeArr), joined({idRange(1, 15), {101, 102, 104}}), 18},
        {"TAction", idsOf(T::TActionArr),
         joined({{100001}, idRange(200001, 200037), idRange(200037, 200040), idRange(201001, 201004),
                 idRange(202001, 202004), {300001, 400001, 500001, 500002}}),
         54},
        {"TDropBall", idsOf(T::TDropBallArr), idRange(1, 3), 3},
        {"TMonsterType", idsOf(T::TMonsterTypeArr), idRange(1, 3), 3},
        {"TEffect", idsOf(T::TEffectArr), idRange(1, 50), 50},
        {"TMonster", idsOf(T::TMonsterArr), joined({idRange(1, 41), {2001, 2002}}), 43},
        {"TTrap", idsOf(T::TTrapArr), idRange(101, 106), 6},
        {"THero", idsOf(T::THeroArr), idRange(1, 4), 4},
        {"THeart", idsOf(T::THeartArr), idRange(1, 3), 3},
        {"TWarn", idsOf(T::TWarnArr), joined({idRange(1001, 1008), idRange(2001, 2003), {3001}}), 12},
        {"TActionType", idsOf(T::TActionTypeArr), idRange(1, 5), 5},
        {"TSkill", idsOf(T::TSkillArr), joined({idRange(101, 136), idRange(201, 204)}), 40},
        {"TWave", idsOf(T::TWaveArr), idRange(1, 20), 20},
    };
    for (const Expected& t : tables) {
        EXPECT_EQ(t.stored, t.ids) << t.table;
        EXPECT_EQ(t.stored.size(), t.count) << t.table;
    }
}

}  // namespace
