/*
 * Builds one ability line with its two table rows; after a change of id or quality, updateData
 * must run again to refresh them.
 */
#include "data/player/EquipAblityData.h"

#include "data/tables/TableData.h"

std::shared_ptr<EquipAblityData> EquipAblityData::create(int id, int quality, bool isActive) {
    auto data = std::make_shared<EquipAblityData>();
    data->id = id;
    data->quality = quality;
    data->isActive = isActive;
    data->updateData();
    return data;
}

void EquipAblityData::updateData() {
    ablityTData = TableData::getTAbilityData(id);
    qualityTData = TableData::getTQualityData(quality);
}
