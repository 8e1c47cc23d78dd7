#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The paid re-roll of the equipment lottery: the price in gold at the player's level.
class ShopRefreshLayer : public BaseLayer {
public:
    ShopRefreshLayer();

    engine::Ref<engine::Text> goldText;

    void init(const BaseDataPtr& data) override;
    // Re-rolls for gold and closes, or makes the gold shortage offer at z index 2.
    void onRefreshClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShopRefreshLayer"; }
};
