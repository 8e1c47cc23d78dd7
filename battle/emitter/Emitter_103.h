#pragma once

#include <vector>

#include "battle/emitter/Emitter_1.h"
#include "engine/core/Ref.h"

class BattleUnit;

// A chain (otherInfo {links, range}): each shot links the emitter to the farthest monster
// within range, then to the next farthest, inward, each monster at most once per shot and every
// distance measured from the emitter. Only the hero's side makes links.
class Emitter_103 : public Emitter_1 {
public:
    std::vector<engine::Ref<BattleUnit>> unitList;  // monsters linked in the current shot

    void onCreate(const BaseDataPtr& payload) override;
    void onShot() override;
    // The next link's end, or the zero point when there is none.
    engine::Vec3 getToPos();
    std::string_view typeName() const override { return "Emitter_103"; }
};
