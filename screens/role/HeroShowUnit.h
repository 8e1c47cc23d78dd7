#pragma once

#include "app/unit/BaseUnit.h"

// A hero's display model on the role page and the hero layer. Its pool tag and template are
// the hero's showPrefab ("HeroShowUnit_1" ...); it is taken with no data and does nothing itself.
class HeroShowUnit : public BaseUnit {
public:
    std::string_view typeName() const override { return "HeroShowUnit"; }
};
