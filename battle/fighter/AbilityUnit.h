#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/AbilityData.h"
#include "engine/core/Ref.h"

class BattleUnit;

// One battle-time ability on a fighter (TUnit::AbilityUnit), parented to it: a ball's 10 s buff
// or a bullet's slow. It times the ability on scaled frame time and, when the row's duration is
// over, asks its fighter to reverse it and goes back to its pool. An ability without a duration
// stays until its fighter removes it.
class AbilityUnit : public BaseUnit {
public:
    AbilityDataPtr data;
    engine::Ref<BattleUnit> ownUnit;  // set by the fighter right after the take

    void onInit(const BaseDataPtr& payload) override;
    void update() override;
    std::string_view typeName() const override { return "AbilityUnit"; }
};
