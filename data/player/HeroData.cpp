/*
 * Turns a hero id and level into live stats: create stores both, then init looks up the rows and
 * derives the rest from them.
 */
#include "data/player/HeroData.h"

#include <cmath>

#include "data/player/SaveSkillData.h"
#include "data/player/SkillData.h"
#include "data/tables/TableData.h"

std::shared_ptr<HeroData> HeroData::create(int id, int level) {
    auto hero = std::make_shared<HeroData>();
    hero->id = id;
    hero->level = level;
    hero->init();
    return hero;
}

void HeroData::init() {
    tableData = TableData::getTHeroData(id);
    levelData = TableData::getTHeroLevelData(level);
    // Without a hero row there is no skill, and attack and hp keep their earlier values.
    if (!tableData) return;
    skillData = SkillData::create(SaveSkillData::create(tableData->skillId, 1, 0, false), 1);
    // Level 1 gives the base stats; attack 10 with growth 2.5 at level 4 is 17.5, rounded up to
    // 18.
    const float steps = static_cast<float>(level - 1);
    attack = static_cast<int>(std::ceil(tableData->attackGrow * steps + static_cast<float>(tableData->attack)));
    hp = static_cast<int>(std::ceil(tableData->hpGrow * steps + static_cast<float>(tableData->hp)));
}
