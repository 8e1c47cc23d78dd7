#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The speech-bubble overlay: its show animation runs, then (bound as "onShowAniFinish") its
// text is typed in over one second, markup kept whole. Made once by UIMgr.showDialog.
class Dialog : public engine::Component {
public:
    static constexpr float kTypeSeconds = 1.0f;

    Dialog();

    engine::Ref<engine::Text> wordTex;
    // The text to type.
    std::string text;

    void show(const std::string& text, engine::Vec3 pos);
    void hide();
    void onShowAniFinish();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Dialog"; }
};
