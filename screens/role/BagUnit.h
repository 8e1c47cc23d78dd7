#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/ItemData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One item of a role-page bag (pooled under TUnit::BagUnit): a piece of equipment, or a
// material with its count. A piece's up arrow shows when wearing it would improve on the worn
// piece of its part or when it can be merged; a material never shows one. A tap opens the
// equipment layer or the material layer.
class BagUnit : public BaseUnit {
public:
    BagUnit();

    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> upImg;
    engine::Ref<engine::Image> lightImg;
    // The live bag item of the role rules.
    ItemDataPtr data;
    bool isPutOn = false;
    bool isMargeUp = false;
    bool isShowArrow = false;

    // data: the bag's ItemData. A new item shows no arrow.
    void onInit(const BaseDataPtr& data) override;
    void checkPutOn();
    void checkMargeUp();
    void checkArrow();
    void onItemButtonClicked();

    bool isEquip() const;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "BagUnit"; }
};
