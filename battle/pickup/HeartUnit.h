#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/HeartData.h"
#include "engine/core/Math.h"

// A healing heart dropped by a monster (TUnit::HeartUnit), taken with its HeartData. The scene
// makes it pop out from the monster; the hero heals by HeroUnit::collectHeart when it is
// touched. The pop-out and the pick-up are built on flyToPos, which does nothing until then.
class HeartUnit : public BaseUnit {
public:
    HeartDataPtr data;

    void onInit(const BaseDataPtr& payload) override { data = std::dynamic_pointer_cast<HeartData>(payload); }
    virtual void flyToPos(engine::Vec3 pos) {}

    std::string_view typeName() const override { return "HeartUnit"; }
};
