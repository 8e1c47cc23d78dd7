#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Slider;
class Toggle;
}  // namespace engine

// The pause (TLayer::PauseLayer, z 1, from the HUD's pause button): time stands still from the
// end of its opening animation until it closes. Its sliders and switches write the sound and
// display settings straight into the save record; its back button quits the battle with nothing
// granted; its debug button (editor runs, or the setting "debugPanel") opens the developer panel.
class PauseLayer : public BaseLayer {
public:
    engine::Ref<engine::Slider> effectSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Toggle> textToggle;
    engine::Ref<engine::Toggle> effectToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Object> debugButton;

    PauseLayer();

    // Binds the three switches (once).
    void onCreate() override;
    // Shows the record's settings.
    void init(const BaseDataPtr& data) override;
    void onOpenEnd() override;
    // Time runs again; then the base close without its sound.
    void onCloseStart() override;

    void onEffectValueChanged(float value);
    void onMusicValueChanged(float value);
    void onTextClicked(bool isSelect);
    void onEffectClicked(bool isSelect);
    void onVibrationClicked(bool isSelect);
    void onDebugButtonClicked();
    // Quits the battle: held at once, time restored, closed, the quit record, to the main screen.
    void onBackButtonClicked();
    void onCloseClicked();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "PauseLayer"; }
};
