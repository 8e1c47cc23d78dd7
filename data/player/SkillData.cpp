/*
 * Ties a saved skill to its table rows: create stores the inputs, then updateData derives rows and
 * ratio from them.
 */
#include "data/player/SkillData.h"

#include "data/tables/TableData.h"

std::shared_ptr<SkillData> SkillData::create(std::shared_ptr<SaveSkillData> saveData, int quality) {
    auto skill = std::make_shared<SkillData>();
    skill->saveData = std::move(saveData);
    skill->quality = quality;
    skill->nowCoolTime = 0.0f;
    skill->updateData();
    return skill;
}

void SkillData::updateData() {
    if (!saveData) return;
    skillData = TableData::getTSkillData(saveData->id);
    expData = TableData::getTSkillExpData(saveData->level);
    elementData = skillData ? TableData::getTElementData(skillData->element) : nullptr;
    // Reset first, so a quality outside the array gives 0 instead of the previous ratio. Quality 1
    // reads element 0.
    ratio = 0;
    if (skillData && quality >= 1 && quality <= static_cast<int>(skillData->ratioArr.size()))
        ratio = skillData->ratioArr[static_cast<std::size_t>(quality - 1)];
}
