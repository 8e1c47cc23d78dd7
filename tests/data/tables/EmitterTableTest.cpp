/*
 * Holds the emitter table to its design from several sides: a few rows field by field, the
 * near-default rows by count, and the whole array by id, prefab and aiming fields. Rows are
 * reached either by id through getTEmitterData or by walking TEmitterArr, and both read the shared
 * static arrays of TableData. The tests lean on the bullet table as well, since an emitter row and
 * its bullet row share one id.
 */
#include "TableTestSupport.h"

#include <map>
#include <set>

namespace {

using EmitterTableTest = TablesTest;

TEST_F(EmitterTableTest, ListedRowsStandAsDesigned) {
    const TEmitter expected[] = {
        {.id = 14, .name = "小恶魔-突刺", .type = 1, .typeInfo = {0, 0, 0}, .lifeTime = 0, .shotInterval = 0,
         .shotTimes = 1, .bulletNum = 1, .targetScope = 0, .isFollow = false, .bulletId = 14, .shotClip = "",
         .prefab = "Emitter_1"},
        {.id = 1041, .name = "技能-伤心暴雪1", .type = 2, .typeInfo = {2, 0}, .lifeTime = 5, .shotInterval = 0.1f,
         .shotTimes = 40, .bulletNum = 1, .targetScope = 0, .isFollow = false, .bulletId = 1041, .shotClip = "",
         .prefab = "Emitter_2"},
        {.id = 1290, .name = "技能-冰心魔晶", .type = 1, .typeInfo = {0, 0.1f, 0}, .lifeTime = 6, .shotInterval = 0.5f,
         .shotTimes = 10, .bulletNum = 1, .targetScope = 4, .isFollow = false, .bulletId = 1290, .shotClip = "",
         .prefab = "Emitter_103"},
        {.id = 1390, .name = "技能-闪电链", .type = 1, .typeInfo = {0, 0.2f, 0}, .otherInfo = {8, 4}, .lifeTime = 0,
         .shotInterval = 0, .shotTimes = 1, .bulletNum = 1, .targetScope = 0, .isFollow = false, .bulletId = 1390,
         .shotClip = "", .prefab = "Emitter_106"},
        {.id = 30210, .name = "技能-暗影旋珠", .type = 3, .typeInfo = {60, 0.01f, 480}, .lifeTime = 1.4f,
         .shotInterval = 0, .shotTimes = 1, .bulletNum = 6, .targetScope = 0, .isFollow = true, .bulletId = 30210,
         .shotClip = "", .prefab = "Emitter_3"},
    };
    for (const TEmitter& e : expected) {
        const TEmitter* row = TableData::getTEmitterData(e.id);
        // The assert ends the test on a missing row, because the next line dereferences the
        // pointer.
        ASSERT_NE(row, nullptr) << e.id;
        EXPECT_EQ(fields(*row), fields(e)) << e.id;
    }
}

// The default row: one bullet, once, at once, straight along the spawn direction.
bool defaultButRadius(const TEmitter& e) {
    // The size test comes first so that indexes 0 and 2 exist when they are read. typeInfo[1] is
    // left out on purpose: it is the radius the caller groups by. The prefab counts too, so a row
    // with these numbers but another template is not a default one.
    return e.type == 1 && e.typeInfo.size() == 3 && e.typeInfo[0] == 0 && e.typeInfo[2] == 0 && e.otherInfo.empty() &&
           e.lifeTime == 0 && e.shotInterval == 0 && e.shotTimes == 1 && e.bulletNum == 1 && e.targetScope == 0 &&
           !e.isFollow && e.prefab == "Emitter_1";
}

TEST_F(EmitterTableTest, NinetyEightRowsDifferFromTheDefaultOnlyInRadius) {
    std::map<float, int> byRadius;
    for (const TEmitter& e : TableData::TEmitterArr) {
        if (defaultButRadius(e)) ++byRadius[e.typeInfo[1]];
    }
    // Comparing whole maps also catches a radius that nobody listed. 61 + 7 + 26 + 4 gives the 98
    // rows. The float keys match exactly because both sides hold single-precision values.
    EXPECT_EQ(byRadius, (std::map<float, int>{{0, 61}, {0.2f, 7}, {0.3f, 26}, {0.4f, 4}}));
}

TEST_F(EmitterTableTest, EveryRowFiresTheBulletOfItsOwnId) {
    // Equal id lists, together with bulletId == id below, mean that each emitter's bullet exists.
    // The template test relies on this when it dereferences a bullet lookup.
    EXPECT_EQ(idsOf(TableData::TEmitterArr), idsOf(TableData::TBulletArr));
    for (const TEmitter& e : TableData::TEmitterArr) {
        EXPECT_EQ(e.bulletId, e.id);
        EXPECT_EQ(e.shotClip, "") << e.id;
    }
}

TEST_F(EmitterTableTest, TemplatesCarryThePatternTheirRowsNeed) {
    struct Template {
        int type;
        bool otherInfo;
        int rows;
    };
    // What a prefab demands of its rows: their type, whether otherInfo is filled, and how many
    // rows use it. The counts add up to 198, the full table, so moving one row to another template
    // breaks two entries.
    const std::map<std::string, Template> templates = {
        {"Emitter_1", {1, false, 131}},  {"Emitter_101", {1, false, 3}}, {"Emitter_102", {1, true, 12}},
        {"Emitter_103", {1, false, 3}},  {"Emitter_104", {2, false, 3}}, {"Emitter_105", {1, false, 3}},
        {"Emitter_106", {1, true, 3}},   {"Emitter_2", {2, false, 29}},  {"Emitter_3", {3, false, 8}},
        {"Emitter_301", {3, false, 3}},
    };
    std::map<std::string, int> rows;
    for (const TEmitter& e : TableData::TEmitterArr) {
        ++rows[e.prefab];
        const auto found = templates.find(e.prefab);
        // An unknown prefab has to stop the test here, before found is dereferenced.
        ASSERT_NE(found, templates.end()) << e.id;
        EXPECT_EQ(e.type, found->second.type) << e.id;
        EXPECT_EQ(!e.otherInfo.empty(), found->second.otherInfo) << e.id;
        // Type 2 rows carry two numbers, such as {2, 0} of 1041, and the others three, such as
        // {60, 0.01f, 480} of 30210.
        EXPECT_EQ(e.typeInfo.size(), e.type == 2 ? 2u : 3u) << e.id;
        if (e.shotInterval == 0) {
            EXPECT_EQ(e.shotTimes, 1) << e.id;
        }
        if (e.prefab == "Emitter_301") {
            EXPECT_EQ(TableData::getTBulletData(e.bulletId)->type, 8) << "the weaving pair fires wave blades: " << e.id;
        }
    }
    // The index operator adds a zero for a template no row used, so that case fails as 0 against
    // the expected count.
    for (const auto& [prefab, t] : templates) EXPECT_EQ(rows[prefab], t.rows) << prefab;
}

TEST_F(EmitterTableTest, OnlyTheirRowsReaimOrPickARandomAngle) {
    std::set<int> reaiming;
    std::set<int> randomAngle;
    for (const TEmitter& e : TableData::TEmitterArr) {
        if (e.targetScope > 0) reaiming.insert(e.id);
        // The type is tested first because type 2 rows have no typeInfo[2] to read.
        if (e.type == 1 && idFrom(e.typeInfo[2]) == 1) randomAngle.insert(e.id);
    }
    EXPECT_EQ(reaiming, (std::set<int>{1180, 1181, 1182, 1290, 1291, 1292, 1360, 1361, 1362}));
    EXPECT_EQ(randomAngle, (std::set<int>{46, 82}));
}

TEST_F(EmitterTableTest, OrbSkillsOwnThreeRowsAndHeroSkillsOne) {
    for (int base : tripleBases()) {
        for (int v = 0; v < 3; ++v) EXPECT_NE(TableData::getTEmitterData(base + v), nullptr) << base + v;
    }
    // A hero skill has its base row and nothing at base + 1, unlike the orb skills, which fill
    // base to base + 2.
    for (int hero : {30110, 30210, 30220, 30310}) {
        EXPECT_NE(TableData::getTEmitterData(hero), nullptr);
        EXPECT_EQ(TableData::getTEmitterData(hero + 1), nullptr) << hero;
    }
}

}  // namespace
