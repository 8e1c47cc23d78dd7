/*
 * Builds a saved skill from the given values; level and exp are not clamped.
 */
#include "data/player/SaveSkillData.h"

std::shared_ptr<SaveSkillData> SaveSkillData::create(int id, int level, int exp, bool isLike) {
    auto data = std::make_shared<SaveSkillData>();
    data->id = id;
    data->level = level;
    data->exp = exp;
    data->isLike = isLike;
    return data;
}
