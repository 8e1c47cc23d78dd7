#pragma once

#include "battle/trap/TrapMod.h"

// A lasting hazard (ground spikes, fire, an ice pool): one emitter when the trap starts, whose
// zone stays until the battle ends.
class TrapMod_1 : public TrapMod {
public:
    void onInit(const BaseDataPtr& data) override;
    std::string_view typeName() const override { return "TrapMod_1"; }
};
