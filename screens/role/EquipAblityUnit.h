#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/EquipAblityData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One ability row of the equipment layers (pooled under TUnit::EquipAblityUnit): the icon of
// the quality from which the ability applies and its description, opaque while the shown piece
// has that quality and at half opacity before.
class EquipAblityUnit : public BaseUnit {
public:
    static constexpr engine::Color kText{123 / 255.0f, 99 / 255.0f, 95 / 255.0f, 1.0f};
    static constexpr float kInactiveAlpha = 0.5f;

    engine::Ref<engine::Text> ablityText;
    engine::Ref<engine::Image> qualityImg;
    std::shared_ptr<EquipAblityData> ablityData;

    // data: the EquipAblityData.
    void onInit(const BaseDataPtr& data) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "EquipAblityUnit"; }
};
