#pragma once

#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A plain item tile: quality frame, icon, count plate and count. Its parts are filled by whoever
// lays it out; taken from a pool it shows nothing new (no screen takes one today).
class ItemUnit : public BaseUnit {
public:
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::Text> numText;

    void onInit(const BaseDataPtr&) override {}
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ItemUnit"; }
};
