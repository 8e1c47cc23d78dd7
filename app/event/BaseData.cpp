/*
 * Builds payloads that carry one value: each factory fills the field of its type and leaves the
 * others at their defaults, so createInt(3) gives iValue 3, bValue false, fValue 0 and an empty
 * sValue.
 */
#include "app/event/BaseData.h"

std::shared_ptr<BaseData> BaseData::createBool(bool value) {
    auto data = std::make_shared<BaseData>();
    data->bValue = value;
    return data;
}

std::shared_ptr<BaseData> BaseData::createFloat(float value) {
    auto data = std::make_shared<BaseData>();
    data->fValue = value;
    return data;
}

std::shared_ptr<BaseData> BaseData::createInt(int value) {
    auto data = std::make_shared<BaseData>();
    data->iValue = value;
    return data;
}

std::shared_ptr<BaseData> BaseData::createString(std::string value) {
    auto data = std::make_shared<BaseData>();
    data->sValue = std::move(value);
    return data;
}
