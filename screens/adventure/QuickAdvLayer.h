#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The quick adventure of a cleared chapter: after a rewarded video it grants a simulated clear
// of the selected chapter for 5 power, up to ten times a day. It listens for finished videos
// only while open and takes any of them as its own.
class QuickAdvLayer : public BaseLayer {
public:
    QuickAdvLayer();

    engine::Ref<engine::Text> dayText;

    void init(const BaseDataPtr& data) override;
    // Below today's limit: the video and its start record; otherwise "sweeps used up".
    void onSureButtonClicked();
    void onCancelClicked();
    // The sweep, its finish record, the close, the reward pop-up at z 1 and the grant events.
    void onAdsFinish(const BaseDataPtr& data);
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "QuickAdvLayer"; }
};
