#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/HeroAbilityData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// One of a hero's four ability rows on the hero layer (pooled under TUnit::HeroAbilityUnit):
// the unlocking level and what the ability gives every hero, in the unlocked or locked colour.
class HeroAbilityUnit : public BaseUnit {
public:
    static constexpr engine::Color kUnlocked{123 / 255.0f, 99 / 255.0f, 95 / 255.0f, 1.0f};
    static constexpr engine::Color kLocked{162 / 255.0f, 140 / 255.0f, 126 / 255.0f, 1.0f};

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> ablityText;
    std::shared_ptr<HeroAbilityData> data;

    // data: the HeroAbilityData.
    void onInit(const BaseDataPtr& data) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HeroAbilityUnit"; }
};
