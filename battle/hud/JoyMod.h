#pragma once

#include "app/unit/BaseMod.h"

// The joystick module on the battle scene's template (GameScene::joyMod). It tells the hero
// where to go with EEvent::joyBegin / joyMove / joyEnd, each carrying a JoyData. The battle only
// initialises it at entry and shows or hides its object; its touch handling is built on this.
class JoyMod : public BaseMod {
public:
    std::string_view typeName() const override { return "JoyMod"; }
};
