#pragma once

#include "app/scene/BaseScene.h"

// The first scene: shows the logo for one second of game time while the preload of every
// listed asset starts, then asks for the loading scene.
class LogoScene : public BaseScene {
public:
    void init(callback call) override;
    // Hides the start-up picture (behind the closed curtain), then the base destroys the scene.
    void onExitEnd() override;
    std::string_view typeName() const override { return "LogoScene"; }
};
