#pragma once

#include <memory>
#include <string>

// The universal small record: the payload of every event, the data handed to a layer when it
// opens and to a pooled unit when it is taken, and the base of most records of the game.
// Receivers down-cast it (std::dynamic_pointer_cast) and treat a failed cast as no payload.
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
