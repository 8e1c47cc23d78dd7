#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/AbilityData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The HUD icon of one of the hero's timed abilities (TUnit::AbilityIconUnit): the ability's icon
// with a bar over it that empties as the ability runs out. The HUD takes it when the ability is
// added and gives it back when the ability is removed; the ability unit advances the shared
// clock (AbilityData::nowDuration) and the icon only reads it, every frame.
class AbilityIconUnit : public BaseUnit {
public:
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> barImg;  // a filled image
    AbilityDataPtr data;

    // data: the AbilityData shown.
    void onInit(const BaseDataPtr& data) override;
    void update() override;
    // Fill = (duration - nowDuration) / duration, held in [0, 1].
    void setBarPer();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "AbilityIconUnit"; }
};
