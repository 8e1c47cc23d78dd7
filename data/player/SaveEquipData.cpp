/*
 * Builds a saved piece; id and quality are stored without a range check.
 */
#include "data/player/SaveEquipData.h"

std::shared_ptr<SaveEquipData> SaveEquipData::create(int id, int quality) {
    auto data = std::make_shared<SaveEquipData>();
    data->id = id;
    data->quality = quality;
    return data;
}
