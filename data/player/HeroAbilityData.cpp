/*
 * Builds an ability line from values the caller has already decided; updateData reads only id, so
 * level and isActive never affect which row is bound.
 */
#include "data/player/HeroAbilityData.h"

#include "data/tables/TableData.h"

std::shared_ptr<HeroAbilityData> HeroAbilityData::create(int id, int level, bool isActive) {
    auto data = std::make_shared<HeroAbilityData>();
    data->id = id;
    data->level = level;
    data->isActive = isActive;
    data->updateData();
    return data;
}

void HeroAbilityData::updateData() { ablityTData = TableData::getTAbilityData(id); }
