#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The re-roll of the skill boxes: after a rewarded video three new boxes are rolled and the
// next box opens free, up to five times a day. It listens for finished videos only while open
// and takes any of them as its own.
class RefreshSkillBoxLayer : public BaseLayer {
public:
    RefreshSkillBoxLayer();

    engine::Ref<engine::Text> dayText;

    // The re-rolls left today.
    void init(const BaseDataPtr& data) override;
    // Below today's limit: the video and its start record; otherwise "used up for today".
    void onButtonClicked();
    void onCancelClicked();
    // The re-roll, its finish record, the refreshSkillBox event, then the close.
    void onAdsFinish(const BaseDataPtr& data);
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RefreshSkillBoxLayer"; }
};
