#pragma once

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

// The settings: effect and music volume, four switches (damage numbers hidden, reduced effects,
// haptics off, attacking while moving) and the version. Every change goes straight into the save
// record; filling the controls when the layer opens changes nothing.
class SetLayer : public BaseLayer {
public:
    SetLayer();

    engine::Ref<engine::Slider> effectSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Toggle> textToggle;
    engine::Ref<engine::Toggle> effectToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Toggle> attackToggle;
    engine::Ref<engine::Text> verText;

    // Binds the four switches (once, when the layer is first made).
    void onCreate() override;
    void init(const BaseDataPtr& data) override;
    void onEffectValueChanged(float value);
    // Also changes the playing music's volume at once.
    void onMusicValueChanged(float value);
    void onTextClicked(bool isSelect);
    void onEffectClicked(bool isSelect);
    void onVibrationClicked(bool isSelect);
    void onAttackClicked(bool isSelect);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SetLayer"; }
};
