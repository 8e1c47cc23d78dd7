#pragma once

#include "data/tables/TableData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Every table test reads the registry; init is idempotent, so each suite just asks for it.
class TablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TableData::init(); }
};

template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows) {
    std::vector<int> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) ids.push_back(row.id);
    return ids;
}

// first..last inclusive, by step.
inline std::vector<int> idRange(int first, int last, int step = 1) {
    std::vector<int> ids;
    for (int id = first; id <= last; id += step) ids.push_back(id);
    return ids;
}

inline std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Ids kept in float arrays are read back by rounding up.
inline int idFrom(float value) { return static_cast<int>(std::ceil(value)); }

// The bases of the 45 orb-skill triples, 1010 to 1450.
inline std::vector<int> tripleBases() { return idRange(1010, 1450, 10); }

// The 198 ids shared by the bullet and the emitter table, in table order.
inline std::vector<int> bulletAndEmitterIds() {
    std::vector<int> triples;
    for (int base : tripleBases()) {
        for (int v = 0; v < 3; ++v) triples.push_back(base + v);
    }
    return joined({{3, 11, 12, 14, 15, 16, 17, 22, 23, 27, 28, 29, 30, 33, 34}, idRange(44, 82), idRange(101, 104),
                   triples, {30110, 30120, 30210, 30220, 30310}});
}

// Every column of a row, so that a whole row compares (and prints) at once.
inline auto fields(const THero& r) {
    return std::make_tuple(r.id, r.name, r.crit, r.moveSpeed, r.attackScope, r.attackEmitter, r.attack, r.attackGrow, r.hp,
                    r.hpGrow, r.skillId, r.unlockStage, r.abilityArr, r.moveActionArr, r.stopActionArr, r.icon,
                    r.iconGray, r.showPrefab, r.battlePrefab);
}
inline auto fields(const TMonster& r) {
    return std::make_tuple(r.id, r.name, r.type, r.miniType, r.power, r.attack, r.crit, r.hp, r.defense, r.moveSpeed,
                    r.attackScope, r.gold, r.prefab, r.actionArr);
}
// index is a running number nothing reads; it is left out.
inline auto fields(const TAction& r) {
    return std::make_tuple(r.id, r.type, r.typeInfo, r.miniType, r.miniTypeInfo, r.emitterArr, r.beginTrigger);
}
inline auto fields(const TBullet& r) {
    return std::make_tuple(r.id, r.name, r.type, r.typeInfo, r.otherInfo, r.attackRatio, r.scale, r.lifeTime,
                    r.totalHitTimes, r.hitTimes, r.hitOneInterval, r.repelType, r.repel, r.isRotate, r.isHeroAttack,
                    r.isFollow, r.warnId, r.hitClip, r.hitEffect, r.removeEffect, r.prefab, r.triggerArr);
}
inline auto fields(const TEmitter& r) {
    return std::make_tuple(r.id, r.name, r.type, r.typeInfo, r.otherInfo, r.lifeTime, r.shotInterval, r.shotTimes,
                    r.bulletNum, r.targetScope, r.isFollow, r.bulletId, r.shotClip, r.prefab);
}
inline auto fields(const TAbility& r) {
    return std::make_tuple(r.id, r.moment, r.condition, r.icon, r.duration, r.resultType, r.resultInfo, r.describe);
}
inline auto fields(const TSkill& r) {
    return std::make_tuple(r.id, r.name, r.type, r.element, r.index, r.emitterArr, r.triggerType, r.icon, r.unLockStage,
                    r.scrollId, r.ratioArr, r.describe);
}
inline auto fields(const TWarn& r) {
    return std::make_tuple(r.id, r.type, r.index, r.lifeTime, r.scale, r.length, r.prefab, r.describe);
}
inline auto fields(const TTrap& r) { return std::make_tuple(r.id, r.type, r.typeInfo, r.index, r.prefab, r.attack); }

// What the behaviour on each bullet template keeps in otherInfo: the slot of the follow-up
// emitter it starts, or -1 for the templates whose otherInfo holds other values (the bounce
// range of the thunder orb, the growing pool's scales, the shadow beads' orbit). Bullets of a
// skill triple share their base's template.
inline int followUpSlot(const std::string& prefab) {
    static const std::map<std::string, int> slots = {
        {"Bullet_45", 0},    {"Bullet_65", 0},    {"Bullet_67", 0},    {"Bullet_77", 0},   {"Bullet_1150", 0},
        {"Bullet_1200", 0},  {"Bullet_1220", 0},  {"Bullet_1270", 0},  {"Bullet_1320", 0}, {"Bullet_1370", 0},
        {"Bullet_1410", 2},  {"Bullet_1440", 0},  {"Bullet_30110", 0}, {"Bullet_1100", -1}, {"Bullet_1240", -1},
        {"Bullet_30210", -1},
    };
    const auto found = slots.find(prefab);
    return found == slots.end() ? -1 : found->second;
}

inline bool readsOtherInfo(const std::string& prefab) {
    return prefab == "Bullet_1100" || prefab == "Bullet_1240" || prefab == "Bullet_30210" || followUpSlot(prefab) >= 0;
}

// The follow-up emitter a bullet starts, or 0.
inline int followUpOf(const TBullet& bullet) {
    const int slot = followUpSlot(bullet.prefab);
    return slot >= 0 && slot < static_cast<int>(bullet.otherInfo.size()) ? idFrom(bullet.otherInfo[slot]) : 0;
}
