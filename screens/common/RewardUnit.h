#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/ItemData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One item icon (quality frame, icon, count), pooled under TUnit::RewardUnit: the reward
// pop-up, the battle result, the adventure page, the tower card and the sign-in days show
// items with it. A tap opens the item's detail card at z index 5.
class RewardUnit : public BaseUnit {
public:
    RewardUnit();

    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> numText;
    // The item shown; null until the first take.
    ItemDataPtr data;

    // data: the ItemData to show. The count is shown for every kind but equipment.
    void onInit(const BaseDataPtr& data) override;
    // Resources, materials and tools open the item card, equipment the equipment card; any
    // other kind does nothing (and makes no sound).
    void onButtonClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RewardUnit"; }
};
