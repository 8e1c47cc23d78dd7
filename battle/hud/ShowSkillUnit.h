#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/SkillData.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

// The small icon of a skill taken in the run (TUnit::ShowSkillUnit): the HUD's skill row and the
// result layer show one per taken skill. While it is out of the pool it listens to
// EEvent::skillTrigger and replays its animation whenever its own skill fires.
class ShowSkillUnit : public BaseUnit {
public:
    ShowSkillUnit();

    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> shadowImg;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Animation> ani;
    SkillDataPtr data;

    // data: the SkillData to show.
    void onInit(const BaseDataPtr& data) override;
    void addListener() override;
    void removeListener() override;
    // data->iValue: the id of the skill that fired.
    void activeAnimation(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ShowSkillUnit"; }
};
