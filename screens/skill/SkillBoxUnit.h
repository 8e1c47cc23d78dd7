#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/SkillBoxData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One of the three skill boxes on offer, pooled under TUnit::SkillBoxUnit: the frame of the
// box's quality, its element, its picture and name, and the free mark or today's price.
//
// A tap that opens the box makes the skill page rebuild its box row (the buySkillBox event), and
// that gives this very card back to its pool, and may hand it out again with another box, while
// its tap is still running. onBuyClicked therefore works on what it copied before the event and
// touches the card no more after it.
class SkillBoxUnit : public BaseUnit {
public:
    SkillBoxUnit();

    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> elementImg;
    engine::Ref<engine::Image> boxImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Object> freeObj;
    engine::Ref<engine::Object> priceObj;
    SkillBoxDataPtr data;

    // The picture of a box of an element: "box_" then the box id and the element id.
    static std::string boxSprite(int boxId, int element);

    // data: the SkillBoxData on offer.
    void onInit(const BaseDataPtr& data) override;
    // Opens the box (the reward pop-up shows its orbs), or the tip of today's limit, or the
    // crystal shortage offer.
    void onBuyClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SkillBoxUnit"; }
};
