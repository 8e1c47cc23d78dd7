#pragma once

#include "app/ui/BaseLayer.h"
#include "data/player/ItemData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The card of a resource, material or tool item: name, description, icon and count, opened at
// z index 1 from the material bag and at 5 from a reward icon. The name, description and icon
// come from the table of the item's kind.
class MaterialLayer : public BaseLayer {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    ItemDataPtr itemData;

    // data: the ItemData of a resource, material or tool; anything else closes the layer again.
    void init(const BaseDataPtr& data) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "MaterialLayer"; }
};
