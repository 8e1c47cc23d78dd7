#pragma once

#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// The bar over a fighter (TUnit::HpbarUnit): "life_0" for the hero, "life_" + the monster's
// class for monsters. Its fill is scaled from its left end.
class HpbarUnit : public BaseUnit {
public:
    engine::Ref<engine::SpriteRenderer> barSp;

    // Takes the fighter's BattleData.
    void onInit(const BaseDataPtr& data) override;
    // The fill's local scale becomes (p, 1, 1), anchored at the bar's left end.
    void setPercent(float p);
    float percent() const { return percent_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HpbarUnit"; }

private:
    float percent_ = 1.0f;
    float fullWidth_ = 0.0f;  // the fill's drawn width at scale 1
};
