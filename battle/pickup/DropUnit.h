#pragma once

#include "app/unit/BaseUnit.h"
#include "engine/core/Math.h"

// An item drop on the battlefield ("Drop_" + ItemData type), taken with its ItemData by the
// battle scene when a monster dies. The scene makes it pop out from the monster and, when the
// wave is cleared, fly to the hero; the flights themselves belong to the pick-ups and are
// built on these two calls, which do nothing until then.
class DropUnit : public BaseUnit {
public:
    virtual void flyToPos(engine::Vec3 pos) {}
    virtual void flyToHero() {}

    std::string_view typeName() const override { return "DropUnit"; }
};
