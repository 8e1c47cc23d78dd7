#pragma once

#include <memory>

#include "app/event/BaseData.h"

// A saved owned skill. Right after loading the skill module's live skills share these objects;
// from the first rewrite of the owned skills on, the record holds copies.
class SaveSkillData : public BaseData {
public:
    int id = 0;           // TSkill id (an orb skill)
    int level = 1;        // 1..TConstant::skillMaxLevel
    int exp = 0;          // orbs collected toward the next level
    bool isLike = false;  // favoured: offered more often in battle

    static std::shared_ptr<SaveSkillData> create(int id, int level, int exp, bool isLike);
};
