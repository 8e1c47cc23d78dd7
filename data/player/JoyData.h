#pragma once

#include <memory>

#include "app/event/BaseData.h"
#include "engine/core/Math.h"

// The joystick's state: the payload of the joyBegin, joyMove and joyEnd events.
class JoyData : public BaseData {
public:
    engine::Vec2 moveDir;

    static std::shared_ptr<JoyData> create(engine::Vec2 dir);
};
