#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/SkillData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One owned skill on the skill page, pooled under TUnit::SkillUpUnit: frame, icon, element,
// name, level, the orbs collected against the orbs the next level needs with their bar, the up
// mark and the like mark. A tap opens the skill's information layer. The card shares its
// SkillData with the skill module and the information layer, so it only redraws.
class SkillUpUnit : public BaseUnit {
public:
    // The orb bar at a full share.
    static constexpr float kBarWidth = 150.0f;
    static constexpr float kBarHeight = 200.0f;

    SkillUpUnit();

    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> expImg;
    engine::Ref<engine::Image> elementImg;
    engine::Ref<engine::Image> likeImg;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> upObj;
    SkillDataPtr data;

    // data: the owned skill's SkillData.
    void onInit(const BaseDataPtr& data) override;
    // The orb line, the level and the orb bar (its share of the need, 0..1).
    void updateExp(const BaseDataPtr& data = nullptr);
    // The up mark shows exactly when the orbs reach the need (the level cap is not looked at);
    // returns whether it shows.
    bool checkSkillUp();
    void likeSkill(const BaseDataPtr& data = nullptr);
    // Redraws when `data` is this card's skill.
    void upSkill(const BaseDataPtr& data);
    void onClicked();
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SkillUpUnit"; }
};
