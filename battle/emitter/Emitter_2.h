#pragma once

#include "battle/emitter/EmitterUnit.h"

// An area: bulletNum bullets at random points within `radius` (on each axis) of the target
// point; thrown from the emitter's start point when the row says so (lobs), else starting at
// their points (falling shots pick their own start above them).
class Emitter_2 : public EmitterUnit {
public:
    void onShot() override;
    std::string_view typeName() const override { return "Emitter_2"; }
};
