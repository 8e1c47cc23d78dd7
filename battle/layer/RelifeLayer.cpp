/*
 * Ties the revive offer's two buttons and the finished-video event to the battle scene. The revive
 * button only starts the video; the hero gets up in onAdsFinish, so the layer has to be listening
 * while the video plays. Giving up needs no event and goes straight to the scene.
 */
#include "battle/layer/RelifeLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TState.h"
#include "app/ui/UIMgr.h"
#include "battle/BattleServices.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"

RelifeLayer::RelifeLayer() {
    bindMethod("onRelifeButtonClicked", [this] { onRelifeButtonClicked(); });
    bindMethod("onGiveupButtonClicked", [this] { onGiveupButtonClicked(); });
}

void RelifeLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& d) { onAdsFinish(d); });
}

void RelifeLayer::removeListener() {
    Game::evnetMgr->removeListener(EEvent::adsFinish, this);
}

void RelifeLayer::onRelifeButtonClicked() {
    BattleServices::adsPlay(TAds::battleRelife);
    BattleServices::sendWatchAds(TAds::battleRelife, TState::start);
}

// The run record comes first because heroRelife may go straight on to finish an emptied wave or
// open a waiting choice, and both read that record.
void RelifeLayer::onAdsFinish(const BaseDataPtr&) {
    if (Game::dataMgr->gameData) Game::dataMgr->gameData->battleRelife();
    if (GameScene* scene = GameScene::current()) scene->heroRelife();
    BattleServices::sendWatchAds(TAds::battleRelife, TState::finish);
    Game::uiMgr->closeLayer(this);
}

void RelifeLayer::onGiveupButtonClicked() {
    // The loss is settled at once, but the scene opens the result 0.5 s later.
    if (GameScene* scene = GameScene::current()) scene->giveupRelife();
    Game::uiMgr->closeLayer(this);
}
