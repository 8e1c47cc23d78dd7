/*
 * Builds the whole bullet table: monster and trap rows, the hero's basic shots, then the skills.
 * create() reserves the space and hands one vector to four functions in turn, each appending its
 * own rows, so the ids come out in ascending order. Rows with a common shape come from small
 * builders, and an orb skill is written once and turned into three rows by addTriple. Some rows
 * name a follow-up emitter in otherInfo, so renumbering an emitter means changing those entries
 * too. Nothing is stored between calls.
 */
#include "data/tables/combat/TBullet.h"

#include <cmath>
#include <string>
#include <utility>

// Rows marked "designed" were tuned by us; BULLET_DESIGN.md beside this file gives their intent.

namespace {

// The sum of what the four row functions append: 54 monster and trap rows, 4 hero attacks, 45
// triples making 135 rows, and 5 hero skills. Update it when a row is added or removed.
constexpr int rowCount = 198;
// Negative so that it can't be taken for a position in otherInfo, where 0 is a real one.
constexpr int noFollowUp = -1;

using Upgrade = void (*)(TBullet&);

// The +2 variant deals 1.5 times the +1 variant's damage. Design ratios are short decimals, so
// the product is rounded to one before it becomes a float: 1.3 gives 1.95, where float
// arithmetic would give 1.9499999.
float raisedRatio(float ratio) {
    // The float 1.3 is really about 1.29999995, so times 1.5 and 1e6 it gives about 1949999.93,
    // which rounds to 1950000 and comes back as 1.95. Six decimals survive, so a ratio needing
    // more would be altered. Widening to double first keeps the error small enough for the
    // rounding to remove. A ratio of 0 stays 0.
    return static_cast<float>(std::round(static_cast<double>(ratio) * 1.5 * 1e6) / 1e6);
}

// Appends a skill triple: the base row, its +1 variant (the base with `upgrade` applied, if
// any) and its +2 variant. followUpAt is the otherInfo entry holding a follow-up emitter id,
// which the +2 variant raises by one; noFollowUp when there is none to raise.
void addTriple(std::vector<TBullet>& rows, const TBullet& base, Upgrade upgrade, int followUpAt) {
    // Past 1370 the variants carry the base's name unchanged.
    const bool numbered = base.id < 1370;

    // A full copy, so whatever the upgrade doesn't touch, the prefab included, is the same in all
    // three rows.
    TBullet first = base;
    // Each triple takes three ids in a row: 1010 gives 1011 and 1012. Bases stand 10 apart, which
    // leaves room for both.
    first.id = base.id + 1;
    // The test is strict, so 1360 is the last base whose variants get a number and 1370 itself is
    // already among the unnumbered ones.
    if (numbered) first.name = base.name + "1";
    // Runs after the id and name are set and before the +2 row is copied, so both variants receive
    // the upgrade. The lambdas passed in capture nothing, which is what lets them convert to the
    // plain function pointer type.
    if (upgrade != nullptr) upgrade(first);

    // Copied from the +1 row and not from the base, so that the +2 row starts with the upgrade
    // already in place.
    TBullet second = first;
    // Counted from the base; adding 2 to the copied id would give 1013 for base 1010.
    second.id = base.id + 2;
    // Built from the base's name again, because the copied one may already end in 1 and would
    // otherwise read 11 or 12 at its end.
    second.name = numbered ? base.name + "2" : base.name;
    // Computed from the +1 ratio, so an upgrade that changed attackRatio would be multiplied as
    // well. The upgrades in use leave it alone, so the +2 ratio is 1.5 times the base's.
    second.attackRatio = raisedRatio(first.attackRatio);
    // Adds to the +1 row's value. With 1160 in the base and 1161 set by the upgrade, the +2 row
    // gets 1162. The position must exist in otherInfo after the upgrade has run, since nothing
    // here checks it.
    if (followUpAt != noFollowUp) second.otherInfo[followUpAt] += 1;

    // Base, +1 and +2 go in by rising id, which keeps the table ordered.
    rows.push_back(base);
    // Moving is possible only now: the +2 row was copied from this one, and its ratio was read
    // from it, further up.
    rows.push_back(std::move(first));
    rows.push_back(std::move(second));
}

// The eight melee swings on the shared template "Bullet_16": a short pulse just ahead of the
// attacker (their monsters all reach 0.5 and swing from 0.3 ahead).
TBullet swing(int id, const char* name) {
    // For type 5 the typeInfo entry is the delay before the blow, so it lands after 0.1 s and 0.4
    // s of the lifeTime remain. A totalHitTimes of -1 sets no limit on the units struck, while
    // hitTimes 1 hurts each of them once. An edit here changes all eight swings.
    return {.id = id, .name = name, .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
            .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
            .repel = 3, .isRotate = true, .hitEffect = {10, 1}, .prefab = "Bullet_16"};
}

// A charging monster's hit zone: it rides on the monster for the sprint's 0.2 s.
TBullet charge(int id, const char* name, float attackRatio, float repel) {
    // The zone has no speed of its own; isFollow is what carries it along with the monster. One
    // hit for each unit keeps the dash from hurting the same target repeatedly. The prefab name is
    // made from the id, so a new charge needs a template of its own, unlike a new swing.
    return {.id = id, .name = name, .type = 1, .typeInfo = {0, 0, 0, 999}, .attackRatio = attackRatio,
            .scale = 1, .lifeTime = 0.2f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
            .repelType = 1, .repel = repel, .isRotate = true, .isFollow = true, .hitEffect = {10, 1},
            .prefab = "Bullet_" + std::to_string(id)};
}

// A trap's fire patch: a zone without end that burns whoever stands in it every 0.5 s.
TBullet groundFire(int id, const char* name) {
    // The -1 values mean no limit: on lifetime, on units struck and on hits for one unit. With no
    // hit limit, hitOneInterval sets the damage: two hits a second at 0.3 make 0.6 of the attack
    // per second.
    return {.id = id, .name = name, .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.3f, .scale = 1,
            .lifeTime = -1, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f, .repelType = 2,
            .repel = 1, .isRotate = true, .hitEffect = {7, 1}, .prefab = "Bullet_" + std::to_string(id)};
}

// Appends the monsters' bullets and the traps. These rows have no variants, so each is pushed once
// with its final values. Where one bullet leads to another, the first holds the follow-up's id in
// otherInfo.
void monsterRows(std::vector<TBullet>& rows) {
    // One hit in total, so the shot is spent on the first unit it meets. Acceleration is 0, so it
    // keeps its starting speed of 4.
    rows.push_back({.id = 3, .name = "史莱姆-攻击", .type = 1, .typeInfo = {4, 0, 4, 6}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .isRotate = true, .removeEffect = {33, 1}, .prefab = "Bullet_3"});
    // Like the slime's shot it is used up by a single hit, in contrast to the rows with a
    // totalHitTimes of -1, which go on through a group.
    rows.push_back({.id = 11, .name = "魔法守卫-攻击", .type = 4, .typeInfo = {0, 4, 4, 30, 90, 5}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 2, .isRotate = true, .removeEffect = {6, 1}, .prefab = "Bullet_11"});
    // The warning belongs to the bullet here, through warnId, whereas other monsters show theirs
    // through the action's beginTrigger; id 1001 stands in no TAction row. The zeros at the front
    // and back of typeInfo are shared with the poison arrows 1120, which fall straight down.
    rows.push_back({.id = 12, .name = "恶魔巫师-攻击", .type = 2, .typeInfo = {0, 20, 30, 12, 15, 0, 0},
                    .attackRatio = 1, .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = 1,
                    .hitOneInterval = -1, .repelType = 1, .repel = 3, .isRotate = true, .warnId = 1001,
                    .removeEffect = {2, 1}, .prefab = "Bullet_12"});
    // Holds exactly what charge(14, name, 1, 5) would build, but written out, so a change made in
    // charge() doesn't reach this row.
    rows.push_back({.id = 14, .name = "小恶魔-突刺", .type = 1, .typeInfo = {0, 0, 0, 999}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 0.2f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 5, .isRotate = true, .isFollow = true, .hitEffect = {10, 1},
                    .prefab = "Bullet_14"});
    // Close to a swing, with the same 0.1 s delay, but it stays for 1 s, pushes with 4 instead of
    // 3 and loads its own template, so it can't come from swing().
    rows.push_back({.id = 15, .name = "枪守卫-攻击", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
                    .repel = 4, .isRotate = true, .hitEffect = {10, 1}, .prefab = "Bullet_15"});
    // The shared template bears this row's number, and the other seven swings load it as well, so
    // changing or removing Bullet_16 affects them all.
    rows.push_back(swing(16, "剑守卫-攻击"));  // designed
    // designed: the club smash lands on the warning circle around the brute.
    rows.push_back({.id = 17, .name = "大棒绿憨憨-攻击", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1.2f,
                    .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 6, .hitEffect = {10, 1}, .prefab = "Bullet_17"});
    // Same flight values as the thrown axe 49. Starting at 8 and slowing by 10 per second it
    // travels 8 x 8 / (2 x 10) = 3.2 units before it turns, just past the 3 given as distance in
    // action 200010. Unlimited total hits let it pass through units on its way.
    rows.push_back({.id = 22, .name = "菜刀绿憨憨-攻击", .type = 4, .typeInfo = {8, -10, 5, 8, 120}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .hitEffect = {10, 1}, .prefab = "Bullet_22"});
    // designed: a poison splash on the warning circle.
    rows.push_back({.id = 23, .name = "小毒水-攻击", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 2, .hitEffect = {4, 1}, .prefab = "Bullet_23"});
    // The blow comes 3 s after the bullet appears, and the lifeTime of 4 leaves 1 s after it. Were
    // lifeTime shorter than the delay, the bullet would be gone before it could strike.
    rows.push_back({.id = 27, .name = "咕咕鸡攻击", .type = 5, .typeInfo = {3}, .attackRatio = 1.2f, .scale = 1,
                    .lifeTime = 4, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 5, .prefab = "Bullet_27"});
    // designed: five spit balls in a circle that come back to the mouth.
    rows.push_back({.id = 28, .name = "绿嘴巴-攻击", .type = 4, .typeInfo = {6, -8, 6, 6, 150}, .attackRatio = 0.8f,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 2, .hitEffect = {4, 0.8f}, .prefab = "Bullet_28"});
    // designed: an arrow that stops at the first unit.
    rows.push_back({.id = 29, .name = "骨骨射手-攻击", .type = 1, .typeInfo = {6, 0, 6, 6}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 2, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 2, .isRotate = true, .hitEffect = {10, 0.6f}, .prefab = "Bullet_29"});
    // Differs from the other swings in id and name only; a swing that needs other values, such as
    // the pan 34 with its stronger push, has to be written out in full.
    rows.push_back(swing(30, "骨骨战士-攻击"));  // designed
    // Timing and push come from swing(), so tuning this monster alone means giving it a full row.
    rows.push_back(swing(33, "铁铲绿憨憨-攻击"));  // designed
    // designed: the pan swing knocks back harder than the blades.
    rows.push_back({.id = 34, .name = "铁锅绿憨憨-攻击", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
                    .repel = 5, .isRotate = true, .hitEffect = {10, 1}, .prefab = "Bullet_34"});
    // designed: the three fire balls circling the red mouth; each pass is one hit.
    rows.push_back({.id = 44, .name = "火焰大嘴巴-攻击", .type = 1, .typeInfo = {0, 0, 0, 99}, .attackRatio = 0.6f,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 3, .hitEffect = {7, 1}, .prefab = "Bullet_44"});
    // Falls first and then brings on the shards through otherInfo. The 46 there is an emitter id,
    // even though the shards' bullet row happens to have the same number. Its own hit has no push,
    // and at 0.5 it is the larger part of the damage.
    rows.push_back({.id = 45, .name = "冰霜大嘴巴-攻击", .type = 2, .typeInfo = {0, 30, 25, 10, 10, 0, 0},
                    .otherInfo = {46}, .attackRatio = 0.5f, .scale = 1, .lifeTime = 4, .totalHitTimes = -1,
                    .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 0, .isRotate = true,
                    .warnId = 1004, .removeEffect = {20, 1}, .prefab = "Bullet_45"});
    // Flies at a steady 5 for at most 1 s, so it gets no farther than 5 units. It bears the same
    // name as the row before it, so tell the two apart by id.
    rows.push_back({.id = 46, .name = "冰霜大嘴巴-攻击", .type = 1, .typeInfo = {5, 0, 5, 5}, .attackRatio = 0.3f,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .isRotate = true, .hitEffect = {1, 1}, .prefab = "Bullet_46"});
    // designed: a small poison pool left behind for a few seconds.
    rows.push_back({.id = 47, .name = "小毒水-毒池", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.2f,
                    .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
                    .repelType = 2, .repel = 0, .prefab = "Bullet_47"});
    // designed: a water splash like the poison one.
    rows.push_back({.id = 48, .name = "小水怪-攻击", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 2, .prefab = "Bullet_48"});
    // designed: a thrown axe that stops at the demon's reach and comes back.
    rows.push_back({.id = 49, .name = "飞斧恶魔-攻击", .type = 4, .typeInfo = {8, -10, 5, 8, 120}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .hitEffect = {10, 1}, .prefab = "Bullet_49"});
    // Strength against the other swing monsters can't come from this row, whose ratio is 1 like
    // theirs; the action's cooldown and wind-up are set in TAction.
    rows.push_back(swing(50, "大剑恶魔-攻击"));  // designed
    // The fast biting rhythm is set by action 200021, with a cooldown of 1.5 s, and not by the
    // bullet.
    rows.push_back(swing(51, "咬咬机器人-攻击"));  // designed
    // designed: the robot's self-destruct on its warning circle.
    rows.push_back({.id = 52, .name = "自爆机器人-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1.2f,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 8, .removeEffect = {8, 1}, .prefab = "Bullet_52"});
    // Strikes after 0.05 s like the blast 52, but trades damage for force: ratio 1 instead of 1.2,
    // and a push of 12, the largest in the table.
    rows.push_back({.id = 53, .name = "雷管机器人-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
                    .repel = 12, .prefab = "Bullet_53"});
    // Ratio and push are parameters because the charging monsters differ in them; the 0.2 s
    // lifetime is fixed for all in charge().
    rows.push_back(charge(54, "咩咩羊-冲锋", 1, 5));  // designed
    // Hits harder than the other sheep and pushes farther. The fire along the way is a separate
    // row, 56, so it can outlast this zone: 2 s against 0.2 s.
    rows.push_back(charge(55, "咩咩公主-冲锋", 1.2f, 6));  // designed
    // designed: the fire trail the princess leaves along her charge.
    rows.push_back({.id = 56, .name = "咩咩公主-火焰", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.2f,
                    .scale = 1, .lifeTime = 2, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
                    .repelType = 2, .repel = 0, .prefab = "Bullet_56"});
    // Same values as the plain sheep's charge. The blast at the end is row 58, with a delay and a
    // push of its own.
    rows.push_back(charge(57, "机械咩咩-冲锋", 1, 5));  // designed
    // designed: the mechanical sheep blows itself up when its charge ends.
    rows.push_back({.id = 58, .name = "机械咩咩-自爆", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1.2f,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 8, .removeEffect = {8, 1}, .prefab = "Bullet_58"});
    // The swing's 0.5 s lifetime is well below the 2 s cooldown of action 200024, so one blow is
    // gone before the next begins.
    rows.push_back(swing(59, "阿里巴巴-攻击"));  // designed
    // designed: the blasts its moving emitter drops along a 4.5-unit line toward the hero.
    rows.push_back({.id = 60, .name = "阿里波波-攻击", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.6f,
                    .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 2, .prefab = "Bullet_60"});
    // designed: three magic bolts in a narrow fan.
    rows.push_back({.id = 61, .name = "骨骨法师-攻击", .type = 1, .typeInfo = {5, 0, 5, 7}, .attackRatio = 0.8f,
                    .scale = 1, .lifeTime = 2, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 2, .isRotate = true, .removeEffect = {6, 0.8f},
                    .prefab = "Bullet_61"});
    // designed: a scythe that flies 3.5 units, then hangs and cuts whoever stands in it.
    rows.push_back({.id = 62, .name = "骨骨收割者-攻击", .type = 1, .typeInfo = {7, -7, 0, 15}, .attackRatio = 0.3f,
                    .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
                    .repelType = 2, .repel = 2, .isRotate = true, .prefab = "Bullet_62"});
    // The quickest of the swing attackers, with a cooldown of 1.2 s in action 200028; the bullet
    // itself is no different from the others.
    rows.push_back(swing(63, "骨骨狂战士-攻击"));  // designed
    // designed: the flame's burst on its own spot.
    rows.push_back({.id = 64, .name = "小火苗攻击", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.3f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 2, .hitEffect = {7, 1}, .prefab = "Bullet_64"});
    // designed: three harmless eggs dropped from the sky; each hatches a bomb where it lands.
    rows.push_back({.id = 65, .name = "咕咕天使-攻击", .type = 2, .typeInfo = {0, 25, 25, 8, 10, 0, 0},
                    .otherInfo = {66}, .attackRatio = 0, .scale = 1, .lifeTime = 4, .totalHitTimes = -1,
                    .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 0, .prefab = "Bullet_65"});
    // designed: the egg bomb goes off 3 s after landing.
    rows.push_back({.id = 66, .name = "咕咕天使-爆炸蛋", .type = 5, .typeInfo = {3}, .attackRatio = 1.2f, .scale = 1,
                    .lifeTime = 3.2f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 6, .removeEffect = {8, 1}, .prefab = "Bullet_66"});
    // The lobbed egg does no damage itself, since its ratio is 0; the burst named in otherInfo
    // does it, at ratio 1. The poison bombs 1130 use the same flight values but carry their damage
    // directly and name no follow-up.
    rows.push_back({.id = 67, .name = "咯咯鸡-攻击", .type = 6, .typeInfo = {10, 0.6f, 1, 1.2f, 2.4f},
                    .otherInfo = {68}, .attackRatio = 0, .scale = 1, .lifeTime = 3, .totalHitTimes = -1,
                    .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 3, .isRotate = true,
                    .prefab = "Bullet_67"});
    // designed: the lobbed egg bursts where it lands.
    rows.push_back({.id = 68, .name = "咯咯鸡-爆炸蛋", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 4, .hitEffect = {10, 1}, .prefab = "Bullet_68"});
    // The long delay of 0.8 s leaves time to react to warning 1008, which the bullet shows itself.
    // After the blow 1.2 s of the lifeTime remain.
    rows.push_back({.id = 69, .name = "线圈机器人-攻击", .type = 5, .typeInfo = {0.8f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 2, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 3, .warnId = 1008, .hitClip = "hit_1", .prefab = "Bullet_69"});
    // designed: an electric jolt around the alarm robot.
    rows.push_back({.id = 70, .name = "警报机器人-攻击", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 0.3f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 3, .hitEffect = {9, 0.6f}, .prefab = "Bullet_70"});
    // For type 7 the typeInfo entry is the beam's length, here 4, the same as the distance in
    // action 200034; lengthen both together. Without a total limit the beam strikes all units
    // along it, once each.
    rows.push_back({.id = 71, .name = "红眼机器人-攻击", .type = 7, .typeInfo = {4}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.3f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
                    .repel = 4, .isRotate = true, .hitClip = "hit_1", .hitEffect = {31, 1}, .prefab = "Bullet_71"});
    // The same values as groundFire() apart from the hit effect, so retuning the fire patches
    // leaves the spikes as they are: two hits a second at 0.3.
    rows.push_back({.id = 72, .name = "陷阱-地刺", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.3f, .scale = 1,
                    .lifeTime = -1, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f, .repelType = 2,
                    .repel = 1, .isRotate = true, .hitEffect = {10, 1}, .prefab = "Bullet_72"});
    // designed: the automatic spikes strike once, 0.05 s after each raise.
    rows.push_back({.id = 73, .name = "陷阱-自动地刺", .type = 5, .typeInfo = {0.05f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.2f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
                    .repel = 2, .hitEffect = {10, 1}, .prefab = "Bullet_73"});
    // Ratio and interval come from groundFire(), so the small and the large patch burn equally
    // hard.
    rows.push_back(groundFire(74, "陷阱-地火"));  // designed
    // The larger size isn't in the row: scale is 1 here too, and just the prefab name, made from
    // the id, differs from the small patch.
    rows.push_back(groundFire(75, "陷阱-地火-大"));  // designed
    // designed: the mini spider's bite (only reachable through the shadowed action row).
    rows.push_back({.id = 76, .name = "迷你蛛-攻击", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
                    .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
                    .repel = 2, .isRotate = true, .hitEffect = {10, 0.6f}, .prefab = "Bullet_76"});
    // The first unit hit uses up the shot, and the web named in otherInfo follows. Most of the
    // direct damage is here, at 0.8 against 0.1 for a single tick of the web.
    rows.push_back({.id = 77, .name = "眯眼蜘蛛-攻击", .type = 1, .typeInfo = {5, 0, 5, 4}, .otherInfo = {78},
                    .attackRatio = 0.8f, .scale = 1, .lifeTime = 3, .totalHitTimes = 1, .hitTimes = 1,
                    .hitOneInterval = -1, .repelType = 1, .repel = 2, .isRotate = true, .prefab = "Bullet_77"});
    // Lasts 4.5 s and hurts every 0.4 s, which leaves room for 11 full intervals, about 1.1 of the
    // attack for a unit that stays inside. A push of 0 doesn't drive units out of the web. Both
    // triggerArr entries name 200, so change them together.
    rows.push_back({.id = 78, .name = "眯眼蜘蛛-蛛网", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.1f,
                    .scale = 1, .lifeTime = 4.5f, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.4f,
                    .repelType = 1, .repel = 0, .prefab = "Bullet_78", .triggerArr = {{1, 200}, {2, 200}}});
    // The one endless trap with isFollow set, so its zone moves along with what carries it while
    // the spikes, fires and ice pool stay where they are put.
    rows.push_back({.id = 79, .name = "陷阱-电锯", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.3f, .scale = 1,
                    .lifeTime = -1, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f, .repelType = 2,
                    .repel = 1, .isRotate = true, .isFollow = true, .hitEffect = {30, 1}, .prefab = "Bullet_79"});
    // Weaker per tick than the fires, 0.2 against 0.3, at the same two hits a second. Its triggers
    // are laid out like the web's, with 201 in both entries.
    rows.push_back({.id = 80, .name = "陷阱-冰池-大", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.2f,
                    .scale = 1, .lifeTime = -1, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
                    .repelType = 2, .repel = 1, .isRotate = true, .hitEffect = {1, 1}, .prefab = "Bullet_80",
                    .triggerArr = {{1, 201}, {2, 201}}});
    // Last of the eight swings; a ninth needs just a line like this one, plus one more in
    // rowCount.
    rows.push_back(swing(81, "疯狂农夫-攻击"));  // designed
    // designed: ten straws scattered in random directions.
    rows.push_back({.id = 82, .name = "恶魔草人-攻击", .type = 1, .typeInfo = {5, 0, 5, 6}, .attackRatio = 0.6f,
                    .scale = 1, .lifeTime = 2, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 2, .isRotate = true, .hitEffect = {10, 0.8f}, .prefab = "Bullet_82"});
}

// Appends the four basic shots. They are the only rows with isHeroAttack set, so a new basic shot
// needs the flag as well, and the skills must stay without it. All four are used up by one hit.
void heroAttackRows(std::vector<TBullet>& rows) {
    // The only one of the four that isn't type 1, so its typeInfo can't be compared entry by entry
    // with that of the shots after it.
    rows.push_back({.id = 101, .name = "主角攻击1", .type = 4, .typeInfo = {15, 10, 20, 30, 60, 7}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 4, .isRotate = true, .isHeroAttack = true, .hitClip = "hit_1",
                    .hitEffect = {26, 1}, .prefab = "Bullet_101"});
    // Pushes hardest of the four, with 5. It starts at 20 and loses 10 per second, with 15 as its
    // lower limit.
    rows.push_back({.id = 102, .name = "主角攻击2", .type = 1, .typeInfo = {20, -10, 15, 6}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 5, .isRotate = true, .isHeroAttack = true, .hitClip = "hit_1",
                    .hitEffect = {10, 1}, .prefab = "Bullet_102"});
    // Has the lightest push, 3, and slows from 18 with a limit of 12.
    rows.push_back({.id = 103, .name = "主角攻击3", .type = 1, .typeInfo = {18, -10, 12, 8}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .isRotate = true, .isHeroAttack = true, .hitClip = "hit_1",
                    .hitEffect = {34, 1}, .prefab = "Bullet_103"});
    // Has the same name as the row before it, so look-ups must go by id. It is also the only basic
    // shot whose effect is a removeEffect instead of a hitEffect.
    rows.push_back({.id = 104, .name = "主角攻击3", .type = 1, .typeInfo = {16, -6, 14, 8}, .attackRatio = 1,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 4, .isRotate = true, .isHeroAttack = true, .hitClip = "hit_1",
                    .removeEffect = {5, 0.3f}, .prefab = "Bullet_104"});
}

// Appends 45 skills and skill parts as triples. A follow-up such as a blast or a burning patch is
// a triple of its own, so that the +1 and +2 rows of a skill can lead to the matching variant. The
// last argument must give the place of that id in otherInfo, or noFollowUp.
void orbSkillRows(std::vector<TBullet>& rows) {
    // The zone lasts 5 s and hurts every 0.3 s, room for 16 full intervals at 0.2 each. The +1 row
    // widens it to 1.3, and the +2 row keeps that width and raises a tick to 0.3.
    addTriple(rows,
              {.id = 1010, .name = "技能-灼热之地", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.2f,
               .scale = 1, .lifeTime = 5, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 2, .repel = 1, .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1010"},
              [](TBullet& b) { b.scale = 1.3f; }, noFollowUp);
    // designed: seven frost arrows in a fan, one hit each.
    addTriple(rows,
              {.id = 1020, .name = "技能-多重射击", .type = 1, .typeInfo = {12, 0, 12, 8}, .attackRatio = 0.6f,
               .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 2, .isRotate = true, .hitClip = "hit_1", .hitEffect = {1, 0.8f}, .prefab = "Bullet_1020"},
              nullptr, noFollowUp);
    // designed: a bat swarm drifting forward, biting whatever it passes.
    addTriple(rows,
              {.id = 1030, .name = "技能-怒焰蝠群", .type = 1, .typeInfo = {2, 0, 2, 99}, .attackRatio = 0.25f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 1, .repel = 1, .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1030"},
              [](TBullet& b) { b.lifeTime = 4; }, noFollowUp);
    // designed: ice shards falling over the target area.
    addTriple(rows,
              {.id = 1040, .name = "技能-伤心暴雪", .type = 2, .typeInfo = {5, 30, 30, 12, 15, 1, 3},
               .attackRatio = 0.4f, .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 1, .isRotate = true, .hitClip = "hit_1",
               .prefab = "Bullet_1040"},
              nullptr, noFollowUp);
    // Type 8 is used by this triple alone and needs no typeInfo, which stays at its default. The
    // ratio goes from 0.8 to 1.2 in the +2 row, at the +1 row's scale of 1.35.
    addTriple(rows,
              {.id = 1050, .name = "技能-寒霜飞轮", .type = 8, .attackRatio = 0.8f, .scale = 1, .lifeTime = 2,
               .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 3,
               .hitClip = "hit_1", .hitEffect = {10, 1}, .prefab = "Bullet_1050"},
              [](TBullet& b) { b.scale = 1.35f; }, noFollowUp);
    // Without an upgrade the +1 row equals the base but for id and name, and the +2 row differs in
    // its ratio alone: 1.3 becomes 1.95.
    addTriple(rows,
              {.id = 1060, .name = "技能-暗影飞弹", .type = 3, .typeInfo = {6, 12, 16, 120, 150, 12},
               .attackRatio = 1.3f, .scale = 1, .lifeTime = 1.5f, .totalHitTimes = 1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 5, .isRotate = true, .hitClip = "hit_1",
               .removeEffect = {29, 1}, .prefab = "Bullet_1060"},
              nullptr, noFollowUp);
    // designed: a thorn boomerang that hits on the way out and back.
    addTriple(rows,
              {.id = 1070, .name = "技能-荆棘回旋", .type = 4, .typeInfo = {15, -20, 10, 15, 120}, .attackRatio = 1,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 3, .hitClip = "hit_1", .hitEffect = {4, 1}, .prefab = "Bullet_1070"},
              [](TBullet& b) { b.scale = 1.3f; }, noFollowUp);
    // designed: the three fire balls of the ring around the hero; each pass is one hit.
    addTriple(rows,
              {.id = 1080, .name = "技能-烈焰火环", .type = 1, .typeInfo = {0, 0, 0, 99}, .attackRatio = 0.3f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
               .repel = 2, .hitClip = "hit_1", .prefab = "Bullet_1080"},
              nullptr, noFollowUp);
    // designed: one lightning strike of the storm.
    addTriple(rows,
              {.id = 1090, .name = "技能-雷霆之怒", .type = 5, .typeInfo = {0.1f}, .attackRatio = 1, .scale = 1,
               .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
               .repel = 1, .hitClip = "hit_1", .hitEffect = {9, 1}, .prefab = "Bullet_1090"},
              nullptr, noFollowUp);
    // The total of 6 lets the orb strike six times before it is spent, once for each unit. The +1
    // row allows 9, so full use rises from 6 x 0.9 = 5.4 to 8.1, and the +2 row, at 1.35, reaches
    // 12.15. The 4 in otherInfo stays the same throughout, as noFollowUp is passed.
    addTriple(rows,
              {.id = 1100, .name = "技能-雷光珠", .type = 1, .typeInfo = {6, 0, 10, 7}, .otherInfo = {4},
               .attackRatio = 0.9f, .scale = 1, .lifeTime = 3, .totalHitTimes = 6, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 4, .isRotate = true, .hitClip = "hit_1",
               .hitEffect = {36, 1}, .prefab = "Bullet_1100"},
              [](TBullet& b) { b.totalHitTimes = 9; }, noFollowUp);
    // The push of -5 is the only negative one in the table, opposite in sign to the knock-back
    // elsewhere, so its sign must be kept when it is tuned. The damage ticks as in 1010, and the
    // +1 row gains size, not force.
    addTriple(rows,
              {.id = 1110, .name = "技能-巨噬黑洞", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.2f,
               .scale = 1, .lifeTime = 5, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 2, .repel = -5, .hitClip = "hit_1", .removeEffect = {15, 1}, .prefab = "Bullet_1110"},
              [](TBullet& b) { b.scale = 1.25f; }, noFollowUp);
    // designed: poison arrows raining straight down.
    addTriple(rows,
              {.id = 1120, .name = "技能-烈毒箭雨", .type = 2, .typeInfo = {0, 30, 40, 8, 10, 0, 0},
               .attackRatio = 0.6f, .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 1, .isRotate = true, .hitClip = "hit_1",
               .prefab = "Bullet_1120"},
              nullptr, noFollowUp);
    // designed: poison bombs lobbed around the target, splashing where they land.
    addTriple(rows,
              {.id = 1130, .name = "技能-混乱投掷", .type = 6, .typeInfo = {10, 0.6f, 1, 1.2f, 2.4f},
               .attackRatio = 0.8f, .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 2, .repel = 2, .hitClip = "hit_1", .removeEffect = {4, 1},
               .prefab = "Bullet_1130"},
              nullptr, noFollowUp);
    // designed: one big meteor coming down at a slant, leaving a burning crater.
    addTriple(rows,
              {.id = 1140, .name = "技能-陨石轰击", .type = 2, .typeInfo = {2, 25, 30, 10, 12, 2, 3},
               .attackRatio = 1.3f, .scale = 0.8f, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 2, .repel = 6, .isRotate = true, .hitClip = "hit_1",
               .hitEffect = {7, 1}, .removeEffect = {16, 0.8f}, .prefab = "Bullet_1140"},
              [](TBullet& b) {
                  // The base is 0.8, so this is a gain of more than a third; the +2 row keeps it.
                  b.scale = 1.1f;
                  // The effect's second entry follows the bullet's scale, 0.8 in the base and 1.1
                  // here. Changing one without the other would make the blast look larger or
                  // smaller than the meteor.
                  b.removeEffect = {16, 1.1f};
              },
              noFollowUp);
    // The upgrade replaces the whole otherInfo list, so it has to repeat the unchanged 720 beside
    // the new id and the smaller third entry. The id stands at position 0, so the rows end up with
    // 1160, 1161 and 1162. The orb's own ticks also rise, from 0.2 to 0.3 in the +2 row.
    addTriple(rows,
              {.id = 1150, .name = "技能-冰封球", .type = 1, .typeInfo = {3, 0, 3, 6}, .otherInfo = {1160, 720, 0.03f},
               .attackRatio = 0.2f, .scale = 1, .lifeTime = 2, .totalHitTimes = -1, .hitTimes = -1,
               .hitOneInterval = 0.3f, .repelType = 1, .repel = 2, .hitClip = "hit_1", .hitEffect = {1, 1},
               .prefab = "Bullet_1150"},
              [](TBullet& b) { b.otherInfo = {1161, 720, 0.02f}; }, 0);
    // designed: the frost orb's shards: short-lived and one hit, since the orb sheds dozens.
    addTriple(rows,
              {.id = 1160, .name = "技能-冰封球-冰晶", .type = 1, .typeInfo = {8, 0, 8, 4}, .attackRatio = 0.3f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 1, .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1160"},
              nullptr, noFollowUp);
    // designed: one beam of the fan, piercing everything along its 5 units.
    addTriple(rows,
              {.id = 1170, .name = "技能-电能射线", .type = 7, .typeInfo = {5}, .attackRatio = 0.8f, .scale = 1,
               .lifeTime = 0.3f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 2, .isRotate = true, .hitClip = "hit_1", .hitEffect = {32, 1}, .prefab = "Bullet_1170"},
              nullptr, noFollowUp);
    // designed: the totem's darts, aimed at the monster nearest the hero.
    addTriple(rows,
              {.id = 1180, .name = "技能-巫毒图腾", .type = 1, .typeInfo = {6, 0, 6, 6}, .attackRatio = 0.3f,
               .scale = 1, .lifeTime = 1.5f, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 1, .isRotate = true, .hitClip = "hit_1", .hitEffect = {4, 0.6f}, .prefab = "Bullet_1180"},
              nullptr, noFollowUp);
    // designed: a static field that stays on the hero and zaps everything near.
    addTriple(rows,
              {.id = 1190, .name = "技能-静电领域", .type = 1, .typeInfo = {0, 0, 0, 99}, .attackRatio = 0.2f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 2, .repel = 0.5f, .isFollow = true, .hitClip = "hit_1", .prefab = "Bullet_1190"},
              [](TBullet& b) { b.hitOneInterval = 0.2f; }, noFollowUp);
    // designed: an arrow that explodes on its first hit.
    addTriple(rows,
              {.id = 1200, .name = "技能-爆裂箭", .type = 1, .typeInfo = {14, 0, 14, 8}, .otherInfo = {1210},
               .attackRatio = 0.8f, .scale = 1, .lifeTime = 1, .totalHitTimes = 1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 2, .isRotate = true, .hitClip = "hit_1",
               .prefab = "Bullet_1200"},
              [](TBullet& b) { b.otherInfo = {1211}; }, 0);
    // designed: the explosive arrow's blast.
    addTriple(rows,
              {.id = 1210, .name = "技能-爆裂箭-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.7f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 4, .hitClip = "hit_1", .hitEffect = {8, 0.6f}, .prefab = "Bullet_1210"},
              [](TBullet& b) { b.scale = 1.3f; }, noFollowUp);
    // designed: a pillar of light falling on the target; it bursts into electric balls.
    addTriple(rows,
              {.id = 1220, .name = "技能-天堂之拳", .type = 2, .typeInfo = {0, 40, 40, 10, 12, 0, 0},
               .otherInfo = {1230}, .attackRatio = 1, .scale = 1, .lifeTime = 3, .totalHitTimes = -1,
               .hitTimes = 1, .hitOneInterval = -1, .repelType = 2, .repel = 4, .isRotate = true,
               .hitClip = "hit_1", .removeEffect = {25, 1}, .prefab = "Bullet_1220"},
              [](TBullet& b) { b.otherInfo = {1231}; }, 0);
    // designed: the electric balls flying out of the pillar, slowing as they go.
    addTriple(rows,
              {.id = 1230, .name = "技能-天堂之拳-电球", .type = 1, .typeInfo = {6, -3, 2, 5}, .attackRatio = 0.4f,
               .scale = 1, .lifeTime = 2, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 1, .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1230"},
              nullptr, noFollowUp);
    // The otherInfo entries are plain values and not ids, which is why noFollowUp is passed:
    // position 1 would turn 2.6 into 3.6 in the +2 row. Only the second entry grows with the
    // upgrade. The push of 0 lets monsters stay in the pool.
    addTriple(rows,
              {.id = 1240, .name = "技能-剧毒之池", .type = 1, .typeInfo = {0, 0, 0, 1}, .otherInfo = {0.5f, 2},
               .attackRatio = 0.2f, .scale = 1, .lifeTime = 5, .totalHitTimes = -1, .hitTimes = -1,
               .hitOneInterval = 0.3f, .repelType = 2, .repel = 0, .isRotate = true, .hitClip = "hit_1",
               .prefab = "Bullet_1240"},
              [](TBullet& b) { b.otherInfo = {0.5f, 2.6f}; }, noFollowUp);
    // designed: a shock wave spreading fast around the hero, one hit each.
    addTriple(rows,
              {.id = 1250, .name = "技能-暗影冲击", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 1.2f,
               .scale = 1, .lifeTime = 0.6f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 5, .hitClip = "hit_1", .hitEffect = {11, 1}, .prefab = "Bullet_1250"},
              [](TBullet& b) { b.scale = 1.25f; }, noFollowUp);
    // designed: one vine spike of the line the moving emitter draws.
    addTriple(rows,
              {.id = 1260, .name = "技能-藤蔓突袭", .type = 5, .typeInfo = {0.1f}, .attackRatio = 0.6f, .scale = 1,
               .lifeTime = 0.6f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
               .repel = 2, .hitClip = "hit_1", .prefab = "Bullet_1260"},
              nullptr, noFollowUp);
    // The ratio is 0, and 1.5 times 0 is still 0, so the +2 row gets stronger only through its
    // follow-up: 1282, whose bullet deals 1.2 where 1280 deals 0.8. Raising this row's ratio would
    // add a second source of damage before the blast.
    addTriple(rows,
              {.id = 1270, .name = "技能-爆爆蘑菇", .type = 1, .typeInfo = {0, 0, 0, 99}, .otherInfo = {1280},
               .attackRatio = 0, .scale = 1, .lifeTime = 1.5f, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 2, .repel = 3, .hitClip = "hit_1", .prefab = "Bullet_1270"},
              [](TBullet& b) { b.otherInfo = {1281}; }, 0);
    // designed: the mushroom's blast.
    addTriple(rows,
              {.id = 1280, .name = "技能-爆爆蘑菇-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.8f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 4, .hitClip = "hit_1", .removeEffect = {24, 1}, .prefab = "Bullet_1280"},
              nullptr, noFollowUp);
    // Two hits 0.15 s apart fit into the 0.3 s lifetime, so one beam deals 2 x 0.2 = 0.4 to a
    // unit. A shorter lifeTime or a longer interval would cost the second hit. The +1 row
    // lengthens the beam from 4 to 6, and the +2 row keeps that and deals 2 x 0.3 = 0.6.
    addTriple(rows,
              {.id = 1290, .name = "技能-冰心魔晶", .type = 7, .typeInfo = {4}, .attackRatio = 0.2f, .scale = 1,
               .lifeTime = 0.3f, .totalHitTimes = -1, .hitTimes = 2, .hitOneInterval = 0.15f, .repelType = 1,
               .repel = 2, .isRotate = true, .hitClip = "hit_1", .hitEffect = {31, 1}, .prefab = "Bullet_1290"},
              [](TBullet& b) { b.typeInfo = {6}; }, noFollowUp);
    // designed: dark matter lobbed out of the rift, splashing where it lands.
    addTriple(rows,
              {.id = 1300, .name = "技能-黑暗之渊", .type = 6, .typeInfo = {10, 0.3f, 1, 0.8f, 2}, .attackRatio = 0.6f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 2,
               .repel = 2, .hitClip = "hit_1", .removeEffect = {11, 0.8f}, .prefab = "Bullet_1300"},
              nullptr, noFollowUp);
    // designed: fast knives that pierce every monster on their way.
    addTriple(rows,
              {.id = 1310, .name = "技能-暗影飞刀", .type = 1, .typeInfo = {16, 0, 16, 9}, .attackRatio = 0.7f,
               .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 2, .isRotate = true, .hitClip = "hit_1", .hitEffect = {11, 0.6f}, .prefab = "Bullet_1310"},
              nullptr, noFollowUp);
    // designed: homing orbs that burst on their one hit.
    addTriple(rows,
              {.id = 1320, .name = "技能-追影法球", .type = 3, .typeInfo = {5, 10, 14, 150, 150, 10},
               .otherInfo = {1330}, .attackRatio = 0.6f, .scale = 1, .lifeTime = 2, .totalHitTimes = 1,
               .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 2, .isRotate = true,
               .hitClip = "hit_1", .prefab = "Bullet_1320"},
              [](TBullet& b) { b.otherInfo = {1331}; }, 0);
    // designed: the orb's burst.
    addTriple(rows,
              {.id = 1330, .name = "技能-追影法球-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.6f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 3, .hitClip = "hit_1", .removeEffect = {18, 1}, .prefab = "Bullet_1330"},
              [](TBullet& b) { b.scale = 1.4f; }, noFollowUp);
    // designed: a piercing javelin; its trail is the field row below.
    addTriple(rows,
              {.id = 1340, .name = "技能-闪电标枪", .type = 1, .typeInfo = {14, 0, 14, 8}, .attackRatio = 1.2f,
               .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 3, .isRotate = true, .hitClip = "hit_1", .hitEffect = {9, 1}, .prefab = "Bullet_1340"},
              nullptr, noFollowUp);
    // designed: the electric patches left along the javelin's line.
    addTriple(rows,
              {.id = 1350, .name = "技能-闪电标枪-毒雾", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.15f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 2, .repel = 0, .hitClip = "hit_1", .prefab = "Bullet_1350"},
              [](TBullet& b) { b.scale = 1.35f; }, noFollowUp);
    // designed: one shock of the frost stone.
    addTriple(rows,
              {.id = 1360, .name = "技能-冰霜之石-冲击", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.35f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 2, .hitClip = "hit_1", .hitEffect = {38, 1}, .prefab = "Bullet_1360"},
              nullptr, noFollowUp);
    // All three walls light the same flame row 1380, so the wall's variants add nothing.
    addTriple(rows,
              {.id = 1370, .name = "技能-烈焰之墙", .type = 1, .typeInfo = {5, 0, 5, 8}, .otherInfo = {1380},
               .attackRatio = 0, .scale = 1, .lifeTime = 0.01f, .totalHitTimes = -1, .hitTimes = 1,
               .hitOneInterval = -1, .repelType = 1, .repel = 8, .isRotate = true, .hitClip = "hit_1",
               .prefab = "Bullet_1370"},
              nullptr, noFollowUp);
    // designed: the burning ground the wall's moving emitters leave.
    addTriple(rows,
              {.id = 1380, .name = "技能-烈焰之墙-烈焰", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.15f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.3f,
               .repelType = 2, .repel = 0, .hitClip = "hit_1", .prefab = "Bullet_1380"},
              nullptr, noFollowUp);
    // designed: one lightning link; it hurts the monster at its end once.
    addTriple(rows,
              {.id = 1390, .name = "技能-闪电链", .type = 7, .typeInfo = {4}, .attackRatio = 0.5f, .scale = 1,
               .lifeTime = 0.3f, .totalHitTimes = 1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 1, .isRotate = true, .hitClip = "hit_1", .hitEffect = {9, 0.8f}, .prefab = "Bullet_1390"},
              nullptr, noFollowUp);
    // designed: one arm of the turning shadow ray.
    addTriple(rows,
              {.id = 1400, .name = "技能-暗影射线", .type = 1, .typeInfo = {0, 0, 0, 99}, .attackRatio = 0.3f,
               .scale = 1, .lifeTime = 4, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
               .repelType = 1, .repel = 0, .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1400"},
              [](TBullet& b) { b.hitOneInterval = 0.35f; }, noFollowUp);
    // The follow-up id is the third entry here, hence position 2; with 0 the +2 row would get 1.9
    // instead of 0.9 and still lead to 1421. Starting at 4 and losing 1 per second, the ball rolls
    // about 4 x 1.2 - 0.5 x 1.2 x 1.2 = 4.08 units in its 1.2 s.
    addTriple(rows,
              {.id = 1410, .name = "技能-暴走雪球", .type = 1, .typeInfo = {4, -1, 1.5f, 10},
               .otherInfo = {0.6f, 1.2f, 1420}, .attackRatio = 0.3f, .scale = 1, .lifeTime = 1.2f,
               .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f, .repelType = 1, .repel = 2,
               .isRotate = true, .hitClip = "hit_1", .prefab = "Bullet_1410"},
              [](TBullet& b) { b.otherInfo = {0.9f, 1.8f, 1421}; }, 2);
    // designed: the snowball's burst when it stops growing.
    addTriple(rows,
              {.id = 1420, .name = "技能-暴走雪球-爆炸", .type = 5, .typeInfo = {0.05f}, .attackRatio = 0.8f,
               .scale = 1, .lifeTime = 0.5f, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
               .repelType = 2, .repel = 5, .hitClip = "hit_1", .removeEffect = {23, 1}, .prefab = "Bullet_1420"},
              nullptr, noFollowUp);
    // designed: poison spores in a ring that fly out and come back.
    addTriple(rows,
              {.id = 1430, .name = "技能-孢子飞弹", .type = 4, .typeInfo = {8, -10, 6, 8, 150}, .attackRatio = 0.5f,
               .scale = 1, .lifeTime = 3, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1, .repelType = 1,
               .repel = 2, .hitClip = "hit_1", .hitEffect = {4, 0.8f}, .prefab = "Bullet_1430"},
              nullptr, noFollowUp);
    // Falls with the same typeInfo as the ice shards 1040 but hits half as hard, 0.2 against 0.4,
    // since the fire it leaves goes on hurting. The rows lead to 1450, 1451 and 1452, where a tick
    // rises from 0.15 to 0.225.
    addTriple(rows,
              {.id = 1440, .name = "技能-毁灭火雨", .type = 2, .typeInfo = {5, 30, 30, 12, 15, 1, 3},
               .otherInfo = {1450}, .attackRatio = 0.2f, .scale = 1, .lifeTime = 4, .totalHitTimes = -1,
               .hitTimes = 1, .hitOneInterval = -1, .repelType = 1, .repel = 1, .isRotate = true,
               .hitClip = "hit_1", .removeEffect = {39, 1}, .prefab = "Bullet_1440"},
              [](TBullet& b) { b.otherInfo = {1451}; }, 0);
    // designed: the small fire each fire ball leaves where it lands.
    addTriple(rows,
              {.id = 1450, .name = "技能-毁灭火雨-灼烧", .type = 1, .typeInfo = {0, 0, 0, 1}, .attackRatio = 0.15f,
               .scale = 1, .lifeTime = 2, .totalHitTimes = -1, .hitTimes = -1, .hitOneInterval = 0.5f,
               .repelType = 2, .repel = 0, .hitClip = "hit_1", .prefab = "Bullet_1450"},
              nullptr, noFollowUp);
}

// Appends the heroes' own skills. They have no +1 or +2 rows, so they are pushed singly, and an id
// named in otherInfo is used as it stands.
void heroSkillRows(std::vector<TBullet>& rows) {
    // The arrow is spent on the first unit it hits, at full ratio, and otherInfo names the emitter
    // for the arcs that follow.
    rows.push_back({.id = 30110, .name = "技能-闪电箭", .type = 1, .typeInfo = {10, -5, 10, 8}, .otherInfo = {30120},
                    .attackRatio = 1, .scale = 1, .lifeTime = 3, .totalHitTimes = 1, .hitTimes = 1,
                    .hitOneInterval = -1, .repelType = 1, .repel = 3, .isRotate = true, .hitClip = "hit_1",
                    .prefab = "Bullet_30110"});
    // Unlike the arrow, an arc goes through units and strikes each once, at 0.3, so a dense group
    // takes more damage from the arcs.
    rows.push_back({.id = 30120, .name = "技能-闪电箭-电弧", .type = 1, .typeInfo = {12, -6, 6, 5}, .attackRatio = 0.3f,
                    .scale = 1, .lifeTime = 1, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 3, .isRotate = true, .hitClip = "hit_1", .hitEffect = {37, 1},
                    .prefab = "Bullet_30120"});
    // Has no speed and a lifeTime of 99 s, long but not endless as -1 would be. A unit that stays
    // in contact is hit every 0.3 s at 0.3, which comes to about the full attack each second. The
    // two otherInfo entries are values, not a follow-up id.
    rows.push_back({.id = 30210, .name = "技能-暗影旋珠", .type = 1, .typeInfo = {0, 0, 0, 99}, .otherInfo = {8, 5},
                    .attackRatio = 0.3f, .scale = 1, .lifeTime = 99, .totalHitTimes = -1, .hitTimes = -1,
                    .hitOneInterval = 0.3f, .repelType = 2, .repel = 3, .isRotate = true, .hitClip = "hit_1",
                    .prefab = "Bullet_30210"});
    // Cuts through everything on its way with one hit for each unit and a strong push of 8. It
    // slows from 15 by 5 per second, so it needs 1 s to come down to its limit of 10.
    rows.push_back({.id = 30220, .name = "技能-寒光斩", .type = 1, .typeInfo = {15, -5, 10, 8}, .attackRatio = 0.9f,
                    .scale = 1, .lifeTime = 5, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 1, .repel = 8, .isRotate = true, .hitClip = "hit_1", .hitEffect = {10, 1},
                    .prefab = "Bullet_30220"});
    // The blow falls 0.08 s after the bullet appears; the rest of the 2 s lifetime does no further
    // damage, because a unit can be hit only once.
    rows.push_back({.id = 30310, .name = "技能-烈焰轰击", .type = 5, .typeInfo = {0.08f}, .attackRatio = 0.9f,
                    .scale = 1, .lifeTime = 2, .totalHitTimes = -1, .hitTimes = 1, .hitOneInterval = -1,
                    .repelType = 2, .repel = 5, .hitClip = "hit_1", .prefab = "Bullet_30310"});
}

}  // namespace

// Each call builds the table anew and the caller gets its own copy, so a change to the returned
// rows doesn't affect a later call.
std::vector<TBullet> TBullet::create() {
    std::vector<TBullet> rows;
    // Saves the reallocations that growing would cause. A wrong rowCount costs time or memory but
    // loses no rows, because push_back still grows the vector when needed.
    rows.reserve(rowCount);
    // The four calls run by rising id range: 3 to 82, 101 to 104, 1010 to 1452 and 30110 to 30310.
    // Each of them only appends, so another order would change the row order but not the rows.
    monsterRows(rows);
    heroAttackRows(rows);
    orbSkillRows(rows);
    heroSkillRows(rows);
    return rows;
}
