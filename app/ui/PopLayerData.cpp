/*
 * Packs a held-back openLayer call into one shared record, moving the by-value tag and data in.
 */
#include "app/ui/PopLayerData.h"

std::shared_ptr<PopLayerData> PopLayerData::create(std::string layerTag, int zIndex, BaseDataPtr layerData) {
    auto data = std::make_shared<PopLayerData>();
    data->layerTag = std::move(layerTag);
    data->zIndex = zIndex;
    data->layerData = std::move(layerData);
    return data;
}
