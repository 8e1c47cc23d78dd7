#pragma once

#include "app/ui/BaseLayer.h"
#include "data/player/SkillData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The detail card of one owned skill, opened from its card on the skill page: name, trigger
// chance, level, description, damage bonus, orbs have/need, and the upgrade and like buttons.
// It keeps the page card's own SkillData, so what changes here the card shows when it redraws.
class SkillInfoLayer : public BaseLayer {
public:
    SkillInfoLayer();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> ratioText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> upText;
    engine::Ref<engine::Image> elementImg;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> scrollImg;
    engine::Ref<engine::Image> upImg;
    engine::Ref<engine::Image> likeImg;
    SkillDataPtr skillData;

    // The damage bonus of a level's row in whole percent, rounded down from the single-precision
    // product (level 21: 1.05f x 100 gives 104).
    static int damagePercent(float damageRatio);

    // data: the skill's SkillData.
    void init(const BaseDataPtr& data) override;
    void updateInfo();
    // Raises the skill when its orbs suffice (the layer stays open), else the tip of the cap or
    // of too few orbs.
    void onUpClicked();
    // Takes the like mark off, or sets it while the player level allows more liked skills.
    void onLikeClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SkillInfoLayer"; }
};
