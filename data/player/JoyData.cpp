/*
 * Wraps a joystick direction, unchanged, in a fresh payload for each call.
 */
#include "data/player/JoyData.h"

std::shared_ptr<JoyData> JoyData::create(engine::Vec2 dir) {
    auto data = std::make_shared<JoyData>();
    data->moveDir = dir;
    return data;
}
