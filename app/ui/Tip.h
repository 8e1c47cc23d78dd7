#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The toast overlay: a short text that its template's animation shows and fades out. It is made
// once by UIMgr.showTip and stays under the UI root; only hide() makes it inactive.
class Tip : public engine::Component {
public:
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::Text> infoText;

    // Plays the tip sound, shows the text and restarts the animation (a new tip replaces one
    // still showing).
    void show(const std::string& text);
    void hide();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Tip"; }
};
