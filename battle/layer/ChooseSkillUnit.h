#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/SkillData.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One skill card (TUnit::ChooseSkillUnit): quality frame, icon, element, name, description,
// trigger chance and level of a SkillData. The battle's skill choice takes one per offered
// skill; a tap on its button takes that skill into the run. The unlocked-skills layer of the
// skill page shows the same card with clicks off.
//
// Screens reach the card without this header: take it by tag from UnitMgr with a SkillData and
// call the bound method "setClickEnable" with a bool (invokeMethod("setClickEnable", false)).
class ChooseSkillUnit : public BaseUnit {
public:
    ChooseSkillUnit();

    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> elementImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> ratioText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Button> clickButton;
    // The skill shown; null until the first take.
    SkillDataPtr data;

    // data: the SkillData to show. Every take makes the card clickable again.
    void onInit(const BaseDataPtr& data) override;
    void setClickEnable(bool isClick);
    // The card's button: the skill joins the run, the choice closes and the wave starts.
    void onChooseButtonClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ChooseSkillUnit"; }
};
