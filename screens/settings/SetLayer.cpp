/*
 * Connects the settings controls to the save record. Changes travel from a control through a
 * handler to PlayerSettings, and init goes the other way, copying the record into the controls
 * without raising change events. Sliders reach their handlers through method names bound in the
 * constructor, toggles through listeners added in onCreate.
 */
#include "screens/settings/SetLayer.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "data/player/PlayerSettings.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/ScreenTool.h"

namespace {

// Can be null when there is no save record; init tests for that.
NativeData* record() { return Game::dataMgr->nativeData.get(); }

// A switch's change: the switch sound, then its field of the record.
void writeSwitch(bool NativeData::*field, bool value) {
    ScreenTool::sound(TAudio::ui_close);
    PlayerSettings::setSwitch(field, value);
}

// Anything that is not a number becomes 0, which a volume handler then stores like any other
// value.
float argFloat(const engine::MethodArg& arg) { return arg.is_number() ? arg.get<float>() : 0.0f; }

}  // namespace

SetLayer::SetLayer() {
    bindMethod("onEffectValueChanged", [this](const engine::MethodArg& arg) { onEffectValueChanged(argFloat(arg)); });
    bindMethod("onMusicValueChanged", [this](const engine::MethodArg& arg) { onMusicValueChanged(argFloat(arg)); });
}

void SetLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("effectSlider", effectSlider);
    r.part("musicSlider", musicSlider);
    r.part("textToggle", textToggle);
    r.part("effectToggle", effectToggle);
    r.part("vibrationToggle", vibrationToggle);
    r.part("attackToggle", attackToggle);
    r.part("verText", verText);
}

void SetLayer::onCreate() {
    // These listeners are added here and not in init, because adding them on each opening would
    // run a handler several times per change. The toggles must already have been filled in by
    // readFields.
    if (textToggle) textToggle->onValueChanged().add([this](bool on) { onTextClicked(on); });
    if (effectToggle) effectToggle->onValueChanged().add([this](bool on) { onEffectClicked(on); });
    if (vibrationToggle) vibrationToggle->onValueChanged().add([this](bool on) { onVibrationClicked(on); });
    if (attackToggle) attackToggle->onValueChanged().add([this](bool on) { onAttackClicked(on); });
}

void SetLayer::init(const BaseDataPtr&) {
    const NativeData* d = record();
    if (!d) return;
    // With the notifying setter, opening the layer would run the change handlers, writing the
    // values back and playing the switch sound for the toggles.
    if (effectSlider) effectSlider->setValueWithoutNotify(d->effectVolume);
    if (musicSlider) musicSlider->setValueWithoutNotify(d->musicVolume);
    // The switches follow the fields as stored, so on means hidden text, reduced effects or closed
    // vibration, not the feature being active.
    if (textToggle) textToggle->setValueWithoutNotify(d->hideText);
    if (effectToggle) effectToggle->setValueWithoutNotify(d->reduceEffect);
    if (vibrationToggle) vibrationToggle->setValueWithoutNotify(d->closeVibration);
    if (attackToggle) attackToggle->setValueWithoutNotify(d->moveAttack);
    if (verText) verText->setText(TextFormat::format(ScreenTool::text(TextId::version), TConstant::version));
}

// Volumes go straight to PlayerSettings, without the switch sound.
void SetLayer::onEffectValueChanged(float value) { PlayerSettings::setEffectVolume(value); }

void SetLayer::onMusicValueChanged(float value) { PlayerSettings::setMusicVolume(value); }

void SetLayer::onTextClicked(bool isSelect) { writeSwitch(&NativeData::hideText, isSelect); }
void SetLayer::onEffectClicked(bool isSelect) { writeSwitch(&NativeData::reduceEffect, isSelect); }
void SetLayer::onVibrationClicked(bool isSelect) { writeSwitch(&NativeData::closeVibration, isSelect); }
void SetLayer::onAttackClicked(bool isSelect) { writeSwitch(&NativeData::moveAttack, isSelect); }
