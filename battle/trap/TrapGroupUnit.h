#pragma once

#include <vector>

#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"

class TrapMod;

// A chapter's trap group ("TrapGroup_" + chapter + "_" + variant): a pooled unit whose template
// holds the trap modules at their spots of the map. Every take starts each module once (they
// make their hazards where they stand as taken); the give-back at the scene's exit stops them.
class TrapGroupUnit : public BaseUnit {
public:
    std::vector<engine::Ref<TrapMod>> trapModList;  // empty while pooled

    // Every module on the group and below it, shown or hidden, in the engine's order, started.
    void onCreate(const BaseDataPtr& payload) override;
    void onInit(const BaseDataPtr& payload) override {}
    void onRemove() override;

    std::string_view typeName() const override { return "TrapGroupUnit"; }
};
