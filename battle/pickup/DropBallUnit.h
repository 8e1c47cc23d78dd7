#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/DropBallData.h"
#include "engine/core/Math.h"

// A buff ball dropped by an elite (TDropBall prefab), taken with its DropBallData. The scene
// makes it pop out from the monster; the hero takes its ability by HeroUnit::collectBall when it
// is touched. The pop-out and the pick-up are built on flyToPos, which does nothing until then.
class DropBallUnit : public BaseUnit {
public:
    DropBallDataPtr data;

    void onInit(const BaseDataPtr& payload) override { data = std::dynamic_pointer_cast<DropBallData>(payload); }
    virtual void flyToPos(engine::Vec3 pos) {}

    std::string_view typeName() const override { return "DropBallUnit"; }
};
