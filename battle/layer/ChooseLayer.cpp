/*
 * Shows the run's offered skills as pooled cards and handles the re-roll and take-all buttons.
 * init sets up the buttons for the run's type and wave, then updateChooseList builds the cards
 * from chooseSkillList; each re-roll changes that list first and rebuilds them the same way.
 * onOpenEnd freezes time and onRemove restores it, so the two must stay paired.
 */
#include "battle/layer/ChooseLayer.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TState.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattleServices.h"
#include "battle/layer/BattleLayerTool.h"
#include "battle/layer/ChooseSkillUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kTakeAllTitle = 58;  // "请收下这些逆天技能"
constexpr int kChooseTitle = 57;   // "请选择一项逆天技能"

GameData* run() { return Game::dataMgr->gameData.get(); }

}  // namespace

ChooseLayer::ChooseLayer() {
    bindMethod("onRandomButtonClicked", [this] { onRandomButtonClicked(); });
    bindMethod("onGetButtonClicked", [this] { onGetButtonClicked(); });
}

void ChooseLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("chooseRoot", chooseRoot);
    r.part("getObj", getObj);
    r.part("randRoot", randRoot);
    r.part("freeObj", freeObj);
    r.part("adsObj", adsObj);
    r.part("titleText", titleText);
}

void ChooseLayer::onCreate() { skillList.clear(); }

void ChooseLayer::init(const BaseDataPtr&) {
    GameData* r = run();
    if (!r) return;
    const NativeData& save = *Game::dataMgr->nativeData;
    // The re-roll button appears only once advCount has reached 2.
    BattleLayerTool::setShown(randRoot.get(), save.advCount >= 2);
    // True only for wave 1 of a tower run. It also turns off clicks on the single cards in
    // updateChooseList, leaving the take-all button as the way to choose.
    isAll = r->waveData && r->waveData->wave == 1 && r->type == eGameType::tower;
    BattleLayerTool::setShown(getObj.get(), isAll);
    if (titleText) titleText->setText(RuleHelpers::text(isAll ? kTakeAllTitle : kChooseTitle));
    // isRandom records that this run's free re-roll is spent; a run that is not a stage run has
    // none.
    const bool free = !r->isRandom && r->type == eGameType::stage;
    BattleLayerTool::setShown(freeObj.get(), free);
    BattleLayerTool::setShown(adsObj.get(), !free);
    updateChooseList();
}

// Empties skillList before any card is released, so the member never refers to cards already
// handed back. Safe to call on an empty list.
void ChooseLayer::clearCards() {
    auto cards = std::move(skillList);
    skillList.clear();
    engine::Object* root = Game::root ? &Game::root->object() : nullptr;
    for (auto& ref : cards)
        if (ChooseSkillUnit* card = ref.get()) {
            // Moves the card out of this layer before pooling it, so it no longer hangs under
            // chooseRoot.
            if (root) card->object().setParent(root, false);
            Game::unitMgr->removeUnit(card);
        }
}

void ChooseLayer::updateChooseList() {
    if (Root* root = Game::root.get(); root && root->globalMask && root->globalMask->activeSelf()) root->globalMask->setActive(false);
    // The old cards go back first, so a rebuild can reuse them and the names below start again at
    // 0.
    clearCards();
    GameData* r = run();
    if (!r) return;
    for (const auto& skill : r->chooseSkillList) {
        auto* card = dynamic_cast<ChooseSkillUnit*>(Game::unitMgr->getUnit(TUnit::ChooseSkillUnit, skill));
        if (!card) continue;
        card->object().setName(TUnit::ChooseSkillUnit + "_" + std::to_string(skillList.size()));
        if (chooseRoot) card->object().setParent(chooseRoot.get(), false);
        card->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
        card->object().transform().localScale() = {1.0f, 1.0f, 1.0f};
        // Must follow getUnit, since taking a card makes it clickable again.
        card->setClickEnable(!isAll);
        skillList.emplace_back(card);
    }
}

void ChooseLayer::onOpenEnd() { BattleLayerTool::freezeTime(); }

void ChooseLayer::onRemove() {
    BattleLayerTool::restoreTimeScale();
    clearCards();
}

void ChooseLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& d) { onAdsFinish(d); });
}

void ChooseLayer::removeListener() {
    Game::evnetMgr->removeListener(EEvent::adsFinish, this);
}

void ChooseLayer::onRandomButtonClicked() {
    GameData* r = run();
    if (!r) return;
    BattleLayerTool::sound(TAudio::ui_button);
    // The paid path only starts the video here; the offer stays as it is until onAdsFinish
    // re-rolls it.
    if (r->isRandom || r->type != eGameType::stage) {
        BattleServices::adsPlay(TAds::refreshSkill);
        BattleServices::sendWatchAds(TAds::refreshSkill, TState::start);
        return;
    }
    // Outside the editor the button goes after one re-roll, and the next init decides whether it
    // returns.
    if (!BattleServices::isEditor()) BattleLayerTool::setShown(randRoot.get(), false);
    r->randomSkill(true);
    // Set on the run, not the layer, so later choices in the same run ask for a video.
    r->isRandom = true;
    updateChooseList();
}

void ChooseLayer::onAdsFinish(const BaseDataPtr&) {
    GameData* r = run();
    if (!r) return;
    if (!BattleServices::isEditor()) BattleLayerTool::setShown(randRoot.get(), false);
    r->randomSkill(true);
    BattleServices::sendWatchAds(TAds::refreshSkill, TState::finish);
    updateChooseList();
}

void ChooseLayer::onGetButtonClicked() {
    GameData* r = run();
    if (!r) return;
    // Takes the skills before the layer closes and the scene is told, so both steps follow a
    // finished choice.
    r->getAllSkill();
    Game::uiMgr->closeLayer(this);
    if (GameScene* scene = GameScene::current()) scene->onSkillChooseFinish();
}
