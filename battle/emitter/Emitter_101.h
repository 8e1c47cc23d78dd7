#pragma once

#include "battle/emitter/Emitter_1.h"

// A fan under its own name (the re-aiming totem).
class Emitter_101 : public Emitter_1 {
public:
    std::string_view typeName() const override { return "Emitter_101"; }
};
