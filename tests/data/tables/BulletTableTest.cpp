/*
 * Checks the bullet table by sample rows and by the rules that tie its columns together. Ids 1010
 * to 1452 form triples of a base row and two variants, and the variants are rebuilt from their
 * base, the upgrade table and the 1.5 ratio rule, then compared whole. Further loops test motion
 * values by bullet family, hit counts, lifetimes, effects and template names, and a last one joins
 * emitters to their bullets. A rule's exceptions are listed by id, so adding a row of a special
 * kind means extending the list beside its rule.
 */
#include "TableTestSupport.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using BulletTableTest = TablesTest;

const TBullet& bullet(int id) {
    // A missing row becomes an exception naming the id, which gtest reports as a failure of that
    // test, instead of a null dereference.
    const TBullet* row = TableData::getTBulletData(id);
    if (row == nullptr) throw std::runtime_error("no bullet " + std::to_string(id));
    return *row;
}

bool inRange(int id, int first, int last) { return id >= first && id <= last; }

TEST_F(BulletTableTest, GivenRowsStandAsDesigned) {
    // Unnamed columns are expected to hold their defaults, so these samples pin the full row,
    // including the columns left out.
    const TBullet expected[] = {
        {.id = 3, .name = "史莱姆-攻击", .type = 1, .typeInfo = {4, 0, 4, 6}, .attackRatio = 1, .scale = 1,
         .lifeTime = 3, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 3,
         .isRotate = true, .removeEffect = {33, 1}, .prefab = "Bullet_3"},
        {.id = 78, .name = "眯眼蜘蛛-蛛网", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.1f, .scale = 1,
         .lifeTime = 4.5f, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.4f, .repelType = 1, .repel = 0,
         .prefab = "Bullet_78", .triggerArr = {{1, 200}, {2, 200}}},
        {.id = 1440, .name = "技能-毁灭火雨", .type = 2, .typeInfo = {5, 30, 30, 12, 15, 1, 3}, .otherInfo = {1450},
         .attackRatio = 0.2f, .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
         .repelType = 1, .repel = 1, .isRotate = true, .hitClip = "hit_1", .removeEffect = {39, 1},
         .prefab = "Bullet_1440"},
        {.id = 30310, .name = "技能-烈焰轰击", .type = 5, .typeInfo = {0.08f}, .attackRatio = 0.9f, .scale = 1,
         .lifeTime = 2, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2, .repel = 5,
         .hitClip = "hit_1", .prefab = "Bullet_30310"},
    };
    for (const TBullet& e : expected) {
        EXPECT_EQ(fields(bullet(e.id)), fields(e)) << e.id;
    }
    EXPECT_EQ(TableData::TBulletArr.front().id, 3);
    EXPECT_EQ(TableData::TBulletArr.back().id, 30310);
}

// The one upgrade each triple's +1 variant brings over its base; the other 23 bring none.
const std::map<int, std::function<void(TBullet&)>>& upgrades() {
    // Keyed by base id. An edit works on a copy of the base row and replaces whole fields, so a
    // list has to be given complete. Where otherInfo names a follow-up emitter, the upgrade moves
    // it to that emitter's own first variant: bullet 1201 launches 1211 instead of 1210.
    static const std::map<int, std::function<void(TBullet&)>> table = {
        {1010, [](TBullet& b) { b.scale = 1.3f; }},
        {1030, [](TBullet& b) { b.lifeTime = 4; }},
        {1050, [](TBullet& b) { b.scale = 1.35f; }},
        {1070, [](TBullet& b) { b.scale = 1.3f; }},
        {1100, [](TBullet& b) { b.totalHitTimes = 9; }},
        {1110, [](TBullet& b) { b.scale = 1.25f; }},
        {1140,
         [](TBullet& b) {
             b.scale = 1.1f;
             // The second number of the removal effect grows along with the bullet's scale.
             b.removeEffect = {16, 1.1f};
         }},
        {1150, [](TBullet& b) { b.otherInfo = {1161, 720, 0.02f}; }},
        {1190, [](TBullet& b) { b.hitOneInterval = 0.2f; }},
        {1200, [](TBullet& b) { b.otherInfo = {1211}; }},
        {1210, [](TBullet& b) { b.scale = 1.3f; }},
        {1220, [](TBullet& b) { b.otherInfo = {1231}; }},
        {1240, [](TBullet& b) { b.otherInfo = {0.5f, 2.6f}; }},
        {1250, [](TBullet& b) { b.scale = 1.25f; }},
        {1270, [](TBullet& b) { b.otherInfo = {1281}; }},
        {1290, [](TBullet& b) { b.typeInfo = {6}; }},
        {1320, [](TBullet& b) { b.otherInfo = {1331}; }},
        {1330, [](TBullet& b) { b.scale = 1.4f; }},
        {1350, [](TBullet& b) { b.scale = 1.35f; }},
        {1400, [](TBullet& b) { b.hitOneInterval = 0.35f; }},
        {1410, [](TBullet& b) { b.otherInfo = {0.9f, 1.8f, 1421}; }},
        {1440, [](TBullet& b) { b.otherInfo = {1451}; }},
    };
    return table;
}

// 1.5 times the decimal value a ratio was written as (its shortest round-trip form).
float oneAndAHalfOf(float ratio) {
    // to_chars writes no terminator but strtod needs one, so the last byte is kept free for it.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, ratio).ptr;
    *end = '\0';
    // Multiplying the float directly would carry its binary error along and could miss the table's
    // literal by the last bit. Going through the text, 0.15f is read as 0.15, multiplied as a
    // double to 0.225 and rounded to float once.
    return static_cast<float>(1.5 * std::strtod(text, nullptr));
}

TEST_F(BulletTableTest, SkillVariantsFollowTheTripleRule) {
    // A map drops a repeated key without complaint, so the size also guards against two upgrades
    // entered for one base.
    ASSERT_EQ(upgrades().size(), 22u);
    for (int base : tripleBases()) {
        const TBullet& b = bullet(base);
        // Bases below 1370 add a digit to the variants' names; from 1370 on the three rows share
        // one name.
        const bool numbered = base < 1370;

        TBullet first = b;
        first.id = base + 1;
        first.name = numbered ? b.name + "1" : b.name;
        // Without an entry, the first variant differs from its base in id and perhaps name alone.
        if (const auto found = upgrades().find(base); found != upgrades().end()) found->second(first);
        EXPECT_EQ(fields(bullet(base + 1)), fields(first)) << base + 1;

        // Starting from the first variant carries its upgrade over to the second. The name is
        // built from the base again, since appending to the first variant's name would end in 12.
        TBullet second = first;
        second.id = base + 2;
        second.name = numbered ? b.name + "2" : b.name;
        second.attackRatio = oneAndAHalfOf(first.attackRatio);
        const int slot = followUpSlot(b.prefab);
        // The slot is the place of the emitter id within otherInfo, negative when the template has
        // none. Base 1200 runs 1210, 1211, 1212: the upgrade makes the first step and this line
        // the second. 1370 is exempt because its three rows share emitter 1380.
        if (slot >= 0 && base != 1370) second.otherInfo[slot] += 1;
        EXPECT_EQ(fields(bullet(base + 2)), fields(second)) << base + 2;
    }
}

TEST_F(BulletTableTest, VariantRatiosAndFollowUpsAtTheEdges) {
    // 1.95 is 1.3 times 1.5, and 0.225 is 0.15 times 1.5. A bullet with ratio 0 stays at 0 in its
    // variants.
    const std::pair<int, float> ratios[] = {{1062, 1.95f}, {1142, 1.95f}, {1382, 0.225f}, {1272, 0}, {1372, 0}};
    for (const auto& [id, ratio] : ratios) EXPECT_EQ(bullet(id).attackRatio, ratio) << id;
    const std::pair<int, int> followUps[] = {{1201, 1211}, {1202, 1212}, {1370, 1380}, {1371, 1380}, {1372, 1380}};
    for (const auto& [id, emitter] : followUps) EXPECT_EQ(followUpOf(bullet(id)), emitter) << id;
}

TEST_F(BulletTableTest, MotionValuesFitEachFamily) {
    for (const TBullet& b : TableData::TBulletArr) {
        const size_t n = b.typeInfo.size();
        switch (b.type) {
        case 1: EXPECT_EQ(n, 4u) << b.id; break;
        case 2: EXPECT_EQ(n, 7u) << b.id; break;
        case 3: EXPECT_EQ(n, 6u) << b.id; break;
        case 4: EXPECT_EQ(n, (b.id == 11 || b.id == 101) ? 6u : 5u) << b.id; break;
        case 5:
        case 7: EXPECT_EQ(n, 1u) << b.id; break;
        case 6: EXPECT_EQ(n, 5u) << b.id; break;
        case 8: EXPECT_EQ(n, 0u) << b.id; break;
        default: ADD_FAILURE() << "family " << b.type << " of " << b.id;
        }
        // The first three values are start speed, acceleration and speed limit. Row 1440 starts at
        // 5 and accelerates by 30 up to 30, while row 3 has no acceleration and falls under
        // neither check. The size test is needed because a failed EXPECT above does not stop the
        // loop.
        if (b.type <= 3 && n >= 3) {  // the speed law: accelerating up to, or slowing down to, the limit
            if (b.typeInfo[1] > 0) {
                EXPECT_GE(b.typeInfo[2], b.typeInfo[0]) << b.id;
            }
            if (b.typeInfo[1] < 0) {
                EXPECT_LE(b.typeInfo[2], b.typeInfo[0]) << b.id;
            }
        }
        // The two family 4 rows with six values are left out of this check.
        if (b.type == 4 && n == 5) {
            EXPECT_LT(b.typeInfo[1], 0) << "a boomerang must slow down to turn: " << b.id;
        }
        if (b.type == 5) {
            // The value is the moment of the pulse: row 30310 pulses at 0.08 s of a 2 s life.
            EXPECT_LT(b.typeInfo.back(), b.lifeTime) << "pulse after its end: " << b.id;
        }
        if (b.type == 7) {
            EXPECT_TRUE(b.isRotate) << "a beam is drawn along its direction: " << b.id;
        }
        // Works both ways: a template that reads otherInfo must get values, and values that no
        // template reads count as a mistake.
        EXPECT_EQ(!b.otherInfo.empty(), readsOtherInfo(b.prefab)) << b.id;
    }
}

TEST_F(BulletTableTest, HitBudgetsRepeatsAndEndsKeepTheirRules) {
    const std::set<int> endlessTraps = {72, 74, 75, 79, 80};
    float shortest = 1e9f;
    int shortestId = 0;
    for (const TBullet& b : TableData::TBulletArr) {
        // A positive repeat interval means unlimited hits per target, as for row 78 with 0.4 s.
        // Without one a target is hit once, except for 1290 to 1292, which hit twice.
        const int expectedHitTimes = inRange(b.id, 1290, 1292) ? 2 : (b.hitOneInterval > 0 ? -1 : 1);
        EXPECT_EQ(b.hitTimes, expectedHitTimes) << b.id;
        if (endlessTraps.count(b.id)) {
            EXPECT_EQ(b.lifeTime, -1) << b.id;
        } else {
            EXPECT_GT(b.lifeTime, 0) << "every other bullet must end: " << b.id;
        }
        // Endless traps carry -1 and would win any minimum, so they are skipped. The strict
        // comparison keeps the first of equals: 1371 and 1372 share the 0.01 s of 1370.
        if (b.lifeTime > 0 && b.lifeTime < shortest) {
            shortest = b.lifeTime;
            shortestId = b.id;
        }
    }
    EXPECT_EQ(shortestId, 1370);
    EXPECT_EQ(shortest, 0.01f);
}

TEST_F(BulletTableTest, PushesSoundsAndFlagsStayWithinTheirRows) {
    for (const TBullet& b : TableData::TBulletArr) {
        EXPECT_TRUE(b.hitClip.empty() || b.hitClip == "hit_1") << b.id;
        // Comparing two conditions for equality checks both directions: the listed rows have the
        // property and no other row does.
        EXPECT_EQ(b.isHeroAttack, inRange(b.id, 101, 104)) << b.id;
        EXPECT_EQ(!b.triggerArr.empty(), b.id == 78 || b.id == 80) << b.id;
        EXPECT_EQ(b.warnId != 0, b.id == 12 || b.id == 45 || b.id == 69) << b.id;
        EXPECT_TRUE(b.repelType == 1 || b.repelType == 2) << b.id;
        EXPECT_EQ(b.repel < 0, inRange(b.id, 1110, 1112)) << "only the black hole pulls: " << b.id;
        if (b.id != 53) {
            EXPECT_LT(b.repel, 12) << "53 pushes hardest: " << b.id;
        }
        if (inRange(b.id, 1110, 1112)) {
            EXPECT_EQ(b.repel, -5);
        }
        // An effect is either absent or a pair that begins with the effect id.
        for (const std::vector<float>* effect : {&b.hitEffect, &b.removeEffect}) {
            EXPECT_TRUE(effect->empty() || effect->size() == 2u) << b.id;
        }
    }
    EXPECT_EQ(bullet(53).repel, 12);
    EXPECT_EQ(bullet(80).triggerArr, (std::vector<std::vector<int>>{{1, 201}, {2, 201}}));
}

TEST_F(BulletTableTest, TemplatesAreSharedOnlyByTheSwingsAndTheTriples) {
    const std::set<int> swings = {16, 30, 33, 50, 51, 59, 63, 81};
    std::map<std::string, int> familyOf;
    for (const TBullet& b : TableData::TBulletArr) {
        std::string expected = "Bullet_" + std::to_string(b.id);
        if (swings.count(b.id)) expected = "Bullet_16";
        // Integer division drops the last digit, so 1140, 1141 and 1142 share Bullet_1140.
        if (inRange(b.id, 1010, 1452)) expected = "Bullet_" + std::to_string(b.id / 10 * 10);
        EXPECT_EQ(b.prefab, expected) << b.id;
        // emplace keeps an existing entry, so later users of a template are measured against the
        // family of its first row.
        const auto [it, added] = familyOf.emplace(b.prefab, b.type);
        EXPECT_EQ(it->second, b.type) << "one template, one family: " << b.id;
    }
    EXPECT_EQ(familyOf.size(), 101u);
}

// A bullet that rides on its owner or on a turning ring is measured from where it started, so it
// needs room to travel, and it must outlive the ring that carries it.
TEST_F(BulletTableTest, FollowersAndRingRidersKeepUpWithWhatCarriesThem) {
    // The loop runs over emitters because being on a ring belongs to the emitter, not to the
    // bullet. A bullet fired by several emitters has to satisfy the rule for each.
    for (const TEmitter& e : TableData::TEmitterArr) {
        const TBullet& b = bullet(e.bulletId);
        const bool ringRider = e.type == 3 && b.type == 1;
        if (ringRider) {
            EXPECT_GE(b.lifeTime, e.lifeTime) << b.id;
        }
        const bool follower = b.isFollow && b.id != 79;  // the saw trap has no owner to follow
        if ((ringRider || follower) && b.type == 1) {
            // The fourth value of family 1 is the travel range. An ordinary shot such as row 3 has
            // 6, which a moving carrier could use up early.
            EXPECT_GE(b.typeInfo[3], 99) << b.id;
        }
    }
}

}  // namespace
