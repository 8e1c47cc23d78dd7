#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeCast.h"

// The universal small record: the payload of every event, the data handed to a layer when it
// opens and to a pooled unit when it is taken, and the base of most records of the game.
// Receivers down-cast it (std::dynamic_pointer_cast, or payloadAs below) and treat a failed cast
// as no payload.
class BaseData {
public:
    virtual ~BaseData() = default;

    bool bValue = false;
    float fValue = 0.0f;
    int iValue = 0;
    std::string sValue;

    static std::shared_ptr<BaseData> createBool(bool value);
    static std::shared_ptr<BaseData> createFloat(float value);
    static std::shared_ptr<BaseData> createInt(int value);
    static std::shared_ptr<BaseData> createString(std::string value);
};

using BaseDataPtr = std::shared_ptr<BaseData>;

// std::dynamic_pointer_cast<T>(payload), with the answer kept per record type (see
// engine::cachedCast): for the units taken by the hundred every frame (bullets, and each hit's
// damage number and effect).
template <class T>
std::shared_ptr<T> payloadAs(const BaseDataPtr& payload) {
    T* record = engine::cachedCast<T>(payload.get());
    return record ? std::shared_ptr<T>(payload, record) : nullptr;
}
