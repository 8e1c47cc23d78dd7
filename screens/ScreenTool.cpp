/*
 * Gathers short sequences of manager calls that several screens need, so that they behave alike
 * everywhere. It keeps no state: player values are read afresh from the player record, and results
 * go out as tips, layers, events or log entries.
 */
#include "screens/ScreenTool.h"

#include <algorithm>

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/ScreenPlatform.h"
#include "platform/LogMgr.h"

std::string ScreenTool::text(int id) { return RuleHelpers::text(id); }

void ScreenTool::sound(const std::string& clip) {
    Game::audioMgr->playEffectOnce(clip);
}

void ScreenTool::tip(const std::string& text) {
    Game::uiMgr->showTip(text);
}

void ScreenTool::tipText(int id) { tip(text(id)); }

void ScreenTool::setShown(engine::Component* component, bool shown) {
    if (component) component->object().setActive(shown);
}

void ScreenTool::setShown(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

std::string ScreenTool::playerName() {
    std::string name = ScreenPlatform::nickname();
    // An empty nickname covers both a missing account and an account whose nickname is blank.
    return name.empty() ? "冒险者" : name;
}

float ScreenTool::playerExpShare() {
    const NativeData* d = Game::dataMgr->nativeData.get();
    const TPlayerLevel* level = d ? TableData::getTPlayerLevelData(d->playerLevel) : nullptr;
    // Without a player record, a row for the level or a positive requirement the bar reads full,
    // which also keeps the division away from zero. Otherwise 30 of 120 gives 0.25, and 150 of 120
    // is clamped to 1.
    if (!level || level->exp <= 0) return 1.0f;
    return std::clamp(static_cast<float>(d->playerExp) / static_cast<float>(level->exp), 0.0f, 1.0f);
}

void ScreenTool::sendWatchAds(const std::string& adsTag, const std::string& state) {
    Game::logMgr->sendLog(LogWatchAdsData::create(TLog::watchAds, adsTag, state));
}

void ScreenTool::shortageOffer(EResType type, int zIndex) {
    const NativeData* d = Game::dataMgr->nativeData.get();
    if (!d) return;
    // Every type other than gold takes the crystal counter, cap and tip.
    const bool gold = type == EResType::gold;
    const int watched = gold ? d->dayAdsGoldCount : d->dayAdsCrystalCount;
    const int cap = gold ? TConstant::dayAdsGoldCount : TConstant::dayAdsCrystalCount;
    // The cap itself is already too many: with a cap of 5, a count of 4 still opens the layer and
    // 5 gives the tip.
    if (watched < cap) {
        sound(TAudio::ui_button);
        Game::uiMgr->openLayer(TLayer::AddResLayer, zIndex, BaseData::createInt(static_cast<int>(type)));
        return;
    }
    tipText(gold ? 20 : 25);
}

void ScreenTool::showReward(const RewardDataPtr& reward, int zIndex) {
    if (reward) Game::uiMgr->openLayer(TLayer::RewardLayer, zIndex, reward);
}

void ScreenTool::startBattle(eGameType type, std::optional<EEvent> announce) {
    // The battle type is set first, so that listeners to the announcement and the new scene find
    // it in place.
    Game::dataMgr->enterBattle(type);
    if (announce) Game::evnetMgr->sendEvent(*announce);
    Game::sceneMgr->changeScene(TScene::GameScene);
}
