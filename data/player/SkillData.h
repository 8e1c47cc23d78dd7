#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "data/player/SaveSkillData.h"

struct TSkill;
struct TSkillExp;
struct TElement;

// The live form of one skill: the skill page's owned skills, a hero's own skill and the
// battle's offers. Its level and orbs live in saveData (see SaveSkillData for when that object
// is the save record's own).
class SkillData : public BaseData {
public:
    int quality = 1;  // 1..6; the skill rules always use 1, battle offers draw it
    int ratio = 0;    // trigger chance in percent: skillData->ratioArr[quality - 1]
    std::shared_ptr<SaveSkillData> saveData;
    const TSkill* skillData = nullptr;
    const TSkillExp* expData = nullptr;  // row of the current level: exp = orbs to the next level
    const TElement* elementData = nullptr;
    float nowCoolTime = 0.0f;

    static std::shared_ptr<SkillData> create(std::shared_ptr<SaveSkillData> saveData, int quality);
    // Re-reads the rows from saveData's id and level and the ratio from quality; after every
    // level change.
    void updateData();
};

using SkillDataPtr = std::shared_ptr<SkillData>;
