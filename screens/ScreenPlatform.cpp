/*
 * Passes the screens' requests on to Game's managers, checking first for the pieces that can be
 * absent: the platform object, the player record, the account and the SDK helpers. A rewarded
 * video is a round trip, going out through adsPlay with its tag and coming back through finishAds
 * as an event with the same tag.
 */
#include "screens/ScreenPlatform.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/ui/DebugPanelGate.h"
#include "data/player/DataMgr.h"
#include "data/player/UniversalUserData.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "platform/AdsData.h"
#include "platform/CSJHelper.h"
#include "platform/LogMgr.h"
#include "platform/NetMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

void ScreenPlatform::adsPlay(const std::string& tag) {
    // The hook is tried before the platform check, so it works with no platform object at all.
    if (adsPlayHook) {
        adsPlayHook(tag);
        return;
    }
    if (!Game::platMgr->plat) {
        engine::Log::error("ScreenPlatform: no platform to play the video '" + tag + "'");
        return;
    }
    Game::platMgr->plat->adsPlay(tag);
}

void ScreenPlatform::finishAds(const std::string& tag) {
    // Counted before the event goes out, so a listener that reads the count finds this video
    // included.
    if (Game::dataMgr->nativeData) Game::dataMgr->nativeData->addAdvCount();
    Game::evnetMgr->sendEvent(EEvent::adsFinish, BaseData::createString(tag));
}

std::string ScreenPlatform::nickname() {
    const auto* user = Game::dataMgr->universalUserData.get();
    return user ? user->Nickname : std::string();
}

std::string ScreenPlatform::shortId() { return LogMgr::accountShortId(); }

void ScreenPlatform::setAvatar(engine::Image& image) {
    if (const auto* user = Game::dataMgr->universalUserData.get())
        Game::netMgr->SetAvatarSprite(*user, engine::Ref<engine::Image>(&image));
}

void ScreenPlatform::openNoticePanel() {
    if (Game::sdkMgr->TapTapHelper) Game::sdkMgr->TapTapHelper->OpenNoticePanel([] {});
}

void ScreenPlatform::playSecondNetworkTestVideo(std::function<void()> onEnd) {
    // Like every video of an editor run, it is granted at once: editor runs never take the ad
    // hand-off on which the network's completion would wait.
    if (DebugPanelGate::editorRun()) {
        // Called directly here, so an empty function has to be ruled out first; calling one would
        // throw.
        if (onEnd) onEnd();
        return;
    }
    if (!Game::sdkMgr->CsjHelper) {
        engine::Log::error("ScreenPlatform: no second ad network for the test video");
        return;
    }
    // Straight to the network: no placement, no adsFinish, no telemetry.
    auto request = AdsData::create(std::move(onEnd));
    // The slot id comes from the settings at each request, not from a placement tag.
    request->csj.emplace(engine::settings().getString("pangleAndroidSlotId"), "");
    Game::sdkMgr->CsjHelper->LoadRewardAd(request);
}
