#pragma once

#include "battle/emitter/Emitter_3.h"

// The weaving pair (the frost wheel): a ring shot of Bullet_8 blades, alternately above and below
// the emitter's x axis, which it turns along the shot's direction once; it does not turn after
// that, and leaves at its lifetime like every emitter.
class Emitter_301 : public Emitter_3 {
public:
    void onInit(const BaseDataPtr& payload) override;
    void onShot() override;
    void update() override;
    std::string_view typeName() const override { return "Emitter_301"; }
};
