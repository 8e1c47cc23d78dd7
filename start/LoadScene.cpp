/*
 * Shows the loading progress, gets the player logged in and picks the first playable scene. A
 * per-frame timer started in init polls the resource preload; once that is done, the login either
 * starts by itself or waits for the button, depending on the channel. The login's result comes
 * back over the event bus: success changes the scene, and an offer to log in again brings the
 * button up.
 */
#include "start/LoadScene.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TEnter.h"
#include "app/tags/TLog.h"
#include "app/tags/TScene.h"
#include "app/timer/TimerComponent.h"
#include "data/player/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/LogMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

namespace {

void setShown(engine::Component* widget, bool shown) {
    if (widget) widget->object().setActive(shown);
}

void sendEnterLog(const std::string& state) {
    Game::logMgr->sendLog(LogEnterGameData::create(TLog::enterGame, state));
}

}  // namespace

LoadScene::LoadScene() { bindMethod("onEnterButtonClicked", [this] { onEnterButtonClicked(); }); }

void LoadScene::readFields(engine::FieldReader& r) {
    r.part("loadingBox", loadingBox);
    r.part("loadingBar", loadingBar);
    r.part("loginBtn", loginBtn);
    r.part("noticeBtn", noticeBtn);
    r.part("noticeRedPoint", noticeRedPoint);
}

void LoadScene::init(callback call) {
    InitNoticePanel();
    sendEnterLog(TEnter::enterLoadScene);
    engine::Ref<LoadScene> self(this);
    // trackTimer registers the timer with the scene, and the field keeps it so that onLoading can
    // stop it.
    frame = trackTimer(Game::timer->EveryFrame([self] {
        if (self) self->onLoading();
    }));
    frame->Launch();
    call();
}

void LoadScene::InitNoticePanel() {
    setShown(noticeBtn.get(), false);
    setShown(noticeRedPoint.get(), false);
    // The board's answers may come after the scene has gone: each callback checks it first.
    engine::Ref<LoadScene> self(this);
    // Shared by the button and by the automatic opening below, so both ways of showing the board
    // clear the red point.
    auto hideRedPoint = [self] {
        if (self) setShown(self->noticeRedPoint.get(), false);
    };
    if (noticeBtn)
        noticeBtn->onClick().add([hideRedPoint] {
            // The helper is looked up at the click, not when the handler is added, as it may be
            // absent.
            if (Game::sdkMgr->TapTapHelper) Game::sdkMgr->TapTapHelper->OpenNoticePanel(hideRedPoint);
        });
    // On other channels the notice button and its red point stay hidden as set above.
    if (!Game::root || Game::root->pubChannel != EPubChannel::TapTap) return;
    setShown(noticeBtn.get(), true);
    if (!Game::sdkMgr->TapTapHelper) return;
    Game::sdkMgr->TapTapHelper->GetNoticeRedPoint([self, hideRedPoint] {
        if (!self) return;
        // The point is lit before the board opens, so that the callback handed to the board can
        // put it out afterwards.
        setShown(self->noticeRedPoint.get(), true);
        if (Game::sdkMgr->TapTapHelper) Game::sdkMgr->TapTapHelper->OpenNoticePanel(hideRedPoint);
    });
}

void LoadScene::onLoading() {
    if (!Game::resMgr->isPreLoadFinish) {
        setShown(loadingBox.get(), true);
        setShown(loginBtn.get(), false);
        if (loadingBar) loadingBar->setFillAmount(Game::resMgr->GetLoadingProcess());
        return;
    }
    // Stopped before the login: another tick would find the preload finished again and log in a
    // second time.
    frame->Stop();
    if (loadingBar) loadingBar->setFillAmount(Game::resMgr->GetLoadingProcess());
    // Other channels log in at once and keep the full loading bar on screen meanwhile. TapTap
    // swaps the bar for the button and logs in on the tap.
    if (Game::root->pubChannel != EPubChannel::TapTap) {
        Game::platMgr->plat->login();
    } else {
        setShown(loadingBox.get(), false);
        setShown(loginBtn.get(), true);
    }
    // Sent after the login call, also when the login already finished inside it.
    sendEnterLog(TEnter::loadResFinish);
}

void LoadScene::onEnterButtonClicked() {
    if (Game::platMgr->plat) Game::platMgr->plat->login();
}

void LoadScene::onLoginFinish(const BaseDataPtr&) {
    // A count other than 0 means the player has fought before and goes to the main scene.
    if (Game::dataMgr->nativeData->advCount != 0) {
        Game::sceneMgr->changeScene(TScene::MainScene);
        return;
    }
    // A player who has never fought goes straight into the first stage battle.
    Game::audioMgr->playEffectOnce(TAudio::ui_button);
    // The battle type is set up before the scene change is requested, so the data is ready for the
    // battle scene.
    Game::dataMgr->enterBattle(eGameType::stage);
    Game::sceneMgr->changeScene(TScene::GameScene);
}

// This also brings the button to channels that began with the automatic login; from here a tap
// starts the next try.
void LoadScene::onOfferLoginAgain() {
    setShown(loadingBox.get(), false);
    setShown(loginBtn.get(), true);
}

void LoadScene::addListener() {
    Game::evnetMgr->addListener(EEvent::loginFinish, this, [this](const BaseDataPtr& data) { onLoginFinish(data); });
    Game::evnetMgr->addListener(EEvent::offerLoginAgain, this, [this](const BaseDataPtr&) { onOfferLoginAgain(); });
}

void LoadScene::removeListener() {
    Game::evnetMgr->removeListener(EEvent::loginFinish, this);
    Game::evnetMgr->removeListener(EEvent::offerLoginAgain, this);
}
