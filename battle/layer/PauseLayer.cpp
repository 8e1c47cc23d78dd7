#include "battle/layer/PauseLayer.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/scene/SceneMgr.h"
#include "app/timer/Countdown.h"
#include "app/ui/UIMgr.h"
#include "battle/BattleServices.h"
#include "battle/layer/BattleLayerTool.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/PlayerSettings.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

NativeData* record() { return Game::dataMgr->nativeData.get(); }

void writeSwitch(bool NativeData::*field, bool value) {
    BattleLayerTool::sound(TAudio::ui_close);
    PlayerSettings::setSwitch(field, value);
}

float argFloat(const engine::MethodArg& arg) { return arg.is_number() ? arg.get<float>() : 0.0f; }

}  // namespace

PauseLayer::PauseLayer() {
    bindMethod("onEffectValueChanged", [this](const engine::MethodArg& arg) { onEffectValueChanged(argFloat(arg)); });
    bindMethod("onMusicValueChanged", [this](const engine::MethodArg& arg) { onMusicValueChanged(argFloat(arg)); });
    bindMethod("onDebugButtonClicked", [this] { onDebugButtonClicked(); });
    bindMethod("onBackButtonClicked", [this] { onBackButtonClicked(); });
    bindMethod("onCloseClicked", [this] { onCloseClicked(); });
}

void PauseLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("effectSlider", effectSlider);
    r.part("musicSlider", musicSlider);
    r.part("textToggle", textToggle);
    r.part("effectToggle", effectToggle);
    r.part("vibrationToggle", vibrationToggle);
    r.part("debugButton", debugButton);
}

void PauseLayer::onCreate() {
    if (textToggle) textToggle->onValueChanged().add([this](bool on) { onTextClicked(on); });
    if (effectToggle) effectToggle->onValueChanged().add([this](bool on) { onEffectClicked(on); });
    if (vibrationToggle) vibrationToggle->onValueChanged().add([this](bool on) { onVibrationClicked(on); });
}

void PauseLayer::init(const BaseDataPtr&) {
    BattleLayerTool::setShown(debugButton.get(), BattleServices::debugPanelAllowed());
    const NativeData* d = record();
    if (!d) return;
    if (effectSlider) effectSlider->setValueWithoutNotify(d->effectVolume);
    if (musicSlider) musicSlider->setValueWithoutNotify(d->musicVolume);
    if (textToggle) textToggle->setValueWithoutNotify(d->hideText);
    if (effectToggle) effectToggle->setValueWithoutNotify(d->reduceEffect);
    if (vibrationToggle) vibrationToggle->setValueWithoutNotify(d->closeVibration);
}

void PauseLayer::onOpenEnd() { BattleLayerTool::freezeTime(); }

void PauseLayer::onCloseStart() {
    BattleLayerTool::restoreTimeScale();
    removeListener();
    onCloseEnd();
}

void PauseLayer::onCloseClicked() {
    Game::uiMgr->closeLayer(this);
}

void PauseLayer::onEffectValueChanged(float value) { PlayerSettings::setEffectVolume(value); }

void PauseLayer::onMusicValueChanged(float value) { PlayerSettings::setMusicVolume(value); }

void PauseLayer::onTextClicked(bool isSelect) { writeSwitch(&NativeData::hideText, isSelect); }
void PauseLayer::onEffectClicked(bool isSelect) { writeSwitch(&NativeData::reduceEffect, isSelect); }
void PauseLayer::onVibrationClicked(bool isSelect) { writeSwitch(&NativeData::closeVibration, isSelect); }

void PauseLayer::onDebugButtonClicked() {
    if (!BattleServices::debugPanelAllowed()) return;
    Game::uiMgr->openLayer(TLayer::DebugLayer, 2, nullptr);
}

void PauseLayer::onBackButtonClicked() {
    // A battle settled while this layer opened (the last wave won, the floor's clock run out) has
    // been reported with its outcome already: leaving it now interrupts nothing.
    bool settled = false;
    if (GameScene* scene = GameScene::current()) {
        settled = scene->rewardData != nullptr;
        scene->isEnd = true;
        // Nor does what the battle had due next (its result, the revive offer, the next wave or
        // choice): at the developer's speed it would come before the curtain closes.
        if (scene->countdown) scene->countdown->Stop();
        // A skill choice that came due while this layer opened waits behind it: closing it
        // would open the choice over the main screen, with time stopped.
        scene->dropQueuedBattleLayers();
    }
    BattleLayerTool::restoreTimeScale();
    Game::uiMgr->closeLayer(this);
    if (!settled) BattleServices::sendQuitBattle();
    Game::sceneMgr->changeScene(TScene::MainScene);
}
