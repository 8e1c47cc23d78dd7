#include "battle/layer/EndLayer.h"

#include <utility>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TScene.h"
#include "app/tags/TState.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattleServices.h"
#include "battle/hud/ShowSkillUnit.h"
#include "battle/layer/BattleLayerTool.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr int kTimeOverText = 72;  // "时间用尽了！"

// A pooled item under `root` at scale 1, named by its place; null when the pool had none.
BaseUnit* place(const std::string& tag, const BaseDataPtr& data, engine::Object* root, std::size_t index) {
    BaseUnit* unit = Game::unitMgr->getUnit(tag, data);
    if (!unit) return nullptr;
    unit->object().setName(tag + "_" + std::to_string(index));
    if (root) unit->object().setParent(root, false);
    unit->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
    unit->object().transform().localScale() = {1.0f, 1.0f, 1.0f};
    return unit;
}

// The run's skills fit the space above the rewards however many it took: a row of six at full
// size, two rows of eight at three quarters, and past that rows of thirteen at under half size
// (three of them hold every skill there is). The icons keep their own scale 1.
void fitSkills(engine::Object* root, std::size_t count) {
    if (!root) return;
    const auto [columns, scale] = count <= 6 ? std::pair{6, 1.0f} : count <= 16 ? std::pair{8, 0.75f} : std::pair{13, 0.45f};
    if (auto* grid = root->getComponent<engine::GridLayout>()) grid->columns = columns;
    root->transform().localScale() = {scale, scale, 1.0f};
}

template <class T>
void poolAll(std::vector<engine::Ref<T>>& list) {
    auto units = std::move(list);
    list.clear();
    for (auto& unit : units)
        if (unit) Game::unitMgr->removeUnit(unit.get());
}

}  // namespace

EndLayer::EndLayer() {
    bindMethod("onGetButtonClick", [this] { onGetButtonClick(); });
    bindMethod("onDoubleButtonClick", [this] { onDoubleButtonClick(); });
}

void EndLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("titleImg", titleImg);
    r.part("titleText", titleText);
    r.part("skillRoot", skillRoot);
    r.part("rewardRoot", rewardRoot);
}

void EndLayer::onCreate() {
    skillList.clear();
    rewardList.clear();
}

void EndLayer::init(const BaseDataPtr& data) {
    doubled_ = false;
    rewardData = std::dynamic_pointer_cast<RewardData>(data);
    if (!rewardData) rewardData = RewardData::create("", {});
    if (titleText) titleText->setText(rewardData->title);
    if (rewardData->bValue) {
        BattleLayerTool::sound(TAudio::ui_win);
        if (titleImg) titleImg->setSprite("end_1");
    } else {
        BattleLayerTool::sound(TAudio::ui_lose);
        if (titleImg) titleImg->setSprite("end_0");
        if (rewardData->iValue > 0 && titleText) titleText->setText(RuleHelpers::text(kTimeOverText));
    }
    // A layer reopened may still hold the icons of its last showing.
    poolAll(skillList);
    poolAll(rewardList);
    if (GameData* run = Game::dataMgr->gameData.get())
        for (const auto& skill : run->hasSkillList)
            if (auto* icon = dynamic_cast<ShowSkillUnit*>(place(TUnit::ShowSkillUnit, skill, skillRoot.get(), skillList.size())))
                skillList.emplace_back(icon);
    fitSkills(skillRoot.get(), skillList.size());
    for (const auto& item : rewardData->rewardList)
        if (BaseUnit* icon = place(TUnit::RewardUnit, item, rewardRoot.get(), rewardList.size())) rewardList.emplace_back(icon);
    const int count = static_cast<int>(rewardList.size());
    if (auto* rect = rewardRoot ? rewardRoot->getComponent<engine::UiRect>() : nullptr)
        rect->size.y = static_cast<float>((count - 1) / kColumns * kRowHeight + kFirstRowHeight);
}

void EndLayer::onRemove() {
    poolAll(skillList);
    poolAll(rewardList);
}

void EndLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& d) { onAdsFinish(d); });
}

void EndLayer::removeListener() {
    Game::evnetMgr->removeListener(EEvent::adsFinish, this);
}

void EndLayer::onGetButtonClick() { leave(); }

void EndLayer::leave() {
    // A layer held back behind this one (a skill choice that came due as the battle ended) would
    // open as it closes, over the main screen.
    if (GameScene* scene = GameScene::current()) scene->dropQueuedBattleLayers();
    Game::uiMgr->closeLayer(this);
    Game::sceneMgr->changeScene(TScene::MainScene);
}

void EndLayer::onDoubleButtonClick() {
    BattleServices::adsPlay(TAds::doubleGet);
    BattleLayerTool::sound(TAudio::ui_button);
    BattleServices::sendWatchAds(TAds::doubleGet, TState::start);
}

void EndLayer::onAdsFinish(const BaseDataPtr&) {
    // One grant per result, even if a second video report arrives before the scene has gone.
    if (doubled_) return;
    doubled_ = true;
    if (rewardData) Game::dataMgr->getReward(rewardData->rewardList);
    BattleServices::sendWatchAds(TAds::doubleGet, TState::finish);
    leave();
}
