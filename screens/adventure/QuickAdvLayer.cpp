/*
 * Trades a finished rewarded video for one simulated clear. The sure button checks the daily count
 * and starts the video but grants nothing itself; the reward is produced only when the adsFinish
 * event reaches onAdsFinish. That handler is registered by addListener and dropped by
 * removeListener, which must name the same event and the same owner.
 */
#include "screens/adventure/QuickAdvLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TState.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

QuickAdvLayer::QuickAdvLayer() {
    bindMethod("onSureButtonClicked", [this] { onSureButtonClicked(); });
    bindMethod("onCancelClicked", [this] { onCancelClicked(); });
}

void QuickAdvLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("dayText", dayText);
}

void QuickAdvLayer::init(const BaseDataPtr&) {
    if (!dayText) return;
    const int used = Game::dataMgr->nativeData->dayQuickAdvCount;
    // Tries left come first, then the limit: with 3 of 10 used the text receives 7 and 10.
    dayText->setText(
        TextFormat::format(ScreenTool::text(TextId::todayCount), TConstant::dayQuickAdvCount - used, TConstant::dayQuickAdvCount));
}

void QuickAdvLayer::onSureButtonClicked() {
    // The limit is checked before the video starts, so a used-up day costs the player no viewing.
    if (Game::dataMgr->nativeData->dayQuickAdvCount >= TConstant::dayQuickAdvCount) {
        ScreenTool::tipText(TextId::quickAdvUsedUp);
        return;
    }
    ScreenPlatform::adsPlay(TAds::quickAdv);
    ScreenTool::sendWatchAds(TAds::quickAdv, TState::start);
}

void QuickAdvLayer::onCancelClicked() {
    Game::uiMgr->closeLayer(this);
}

void QuickAdvLayer::onAdsFinish(const BaseDataPtr&) {
    // The result is kept in a local, because the pop-up that shows it opens only after this layer
    // is closed.
    RewardDataPtr reward = Game::dataMgr->modAdvData->quickAdv();
    ScreenTool::sendWatchAds(TAds::quickAdv, TState::finish);
    Game::uiMgr->closeLayer(this);
    ScreenTool::showReward(reward, 1);
    Game::evnetMgr->sendEvent(EEvent::getReward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
}

void QuickAdvLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& data) { onAdsFinish(data); });
}

void QuickAdvLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::adsFinish, this); }
