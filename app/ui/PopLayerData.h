#pragma once

#include <memory>
#include <string>

#include "app/event/BaseData.h"

// An open request held back by UIMgr's gate: the three arguments of openLayer.
class PopLayerData : public BaseData {
public:
    std::string layerTag;
    int zIndex = 0;
    BaseDataPtr layerData;

    static std::shared_ptr<PopLayerData> create(std::string layerTag, int zIndex, BaseDataPtr layerData);
};
