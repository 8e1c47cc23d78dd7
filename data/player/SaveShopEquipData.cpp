/*
 * Builds a saved lottery slot without the highlight; a caller that wants it sets isSelect
 * afterwards.
 */
#include "data/player/SaveShopEquipData.h"

std::shared_ptr<SaveShopEquipData> SaveShopEquipData::create(int id, int quality, bool isGet) {
    auto data = std::make_shared<SaveShopEquipData>();
    data->id = id;
    data->quality = quality;
    data->isGet = isGet;
    data->isSelect = false;
    return data;
}
