#include "screens/ScreenPlatform.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "data/player/DataMgr.h"
#include "engine/core/Log.h"
#include "platform/LogMgr.h"
#include "platform/PlatMgr.h"
#include "platform/SDKMgr.h"
#include "platform/TapTapHelper.h"

namespace {

// The platform object's adsPlay where it has one; the editor's answer where it has none yet.
template <class Plat>
void platformAdsPlay(Plat& plat, const std::string& tag) {
    if constexpr (requires { plat.adsPlay(tag); }) {
        plat.adsPlay(tag);
    } else {
        static bool told = false;
        if (!told) {
            told = true;
            engine::Log::warning("ScreenPlatform: the platform plays no rewarded videos; they finish at once");
        }
        ScreenPlatform::finishAds(tag);
    }
}

}  // namespace

void ScreenPlatform::adsPlay(const std::string& tag) {
    if (adsPlayHook) {
        adsPlayHook(tag);
        return;
    }
    if (!Game::platMgr || !Game::platMgr->plat) {
        engine::Log::error("ScreenPlatform: no platform to play the video '" + tag + "'");
        return;
    }
    platformAdsPlay(*Game::platMgr->plat, tag);
}

void ScreenPlatform::finishAds(const std::string& tag) {
    if (Game::dataMgr && Game::dataMgr->nativeData) Game::dataMgr->nativeData->addAdvCount();
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::adsFinish, BaseData::createString(tag));
}

std::string ScreenPlatform::nickname() { return {}; }

std::string ScreenPlatform::shortId() { return LogMgr::accountShortId(); }

void ScreenPlatform::setAvatar(engine::Image&) {}

void ScreenPlatform::openNoticePanel() {
    if (Game::sdkMgr && Game::sdkMgr->TapTapHelper) Game::sdkMgr->TapTapHelper->OpenNoticePanel([] {});
}

void ScreenPlatform::playSecondNetworkTestVideo(std::function<void()>) {
    engine::Log::warning("ScreenPlatform: the second ad network's test video is not available on this platform");
}
