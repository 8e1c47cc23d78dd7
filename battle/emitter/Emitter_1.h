#pragma once

#include "battle/emitter/EmitterUnit.h"

// A fan: bulletNum bullets angleInterval degrees apart, centred on the shot's direction (dirType
// 0), on a random whole angle (1) or on 0 degrees (anything else), each starting `radius` out
// from the emitter along its own direction.
class Emitter_1 : public EmitterUnit {
public:
    void onShot() override;
    std::string_view typeName() const override { return "Emitter_1"; }
};
