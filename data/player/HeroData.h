#pragma once

#include <memory>

#include "app/event/BaseData.h"

struct THero;
struct THeroLevel;
class SkillData;

// A live hero of the role rules, built from the save record's hero levels.
class HeroData : public BaseData {
public:
    int id = 0;     // THero id
    int level = 1;  // 1..70
    const THero* tableData = nullptr;
    // The current level's row: its price (gold) and badge (hero badges) pay for the next level.
    const THeroLevel* levelData = nullptr;
    std::shared_ptr<SkillData> skillData;  // the hero's own skill, level 1, quality 1
    int attack = 0;  // ceil(attackGrow x (level - 1) + attack), in single precision
    int hp = 0;      // ceil(hpGrow x (level - 1) + hp)

    static std::shared_ptr<HeroData> create(int id, int level);
    // Binds the rows, makes the hero's skill and computes attack and hp for the current level.
    void init();
};

using HeroDataPtr = std::shared_ptr<HeroData>;
