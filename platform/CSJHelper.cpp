/*
 * Carries one rewarded-video request from the choice of slot to the closing of the video.
 * LoadRewardAd raises the input mask, drops the held video, takes a ticket and starts the load; a
 * current answer goes through onLoaded to ShowRewardAd, while an error or the time limit takes the
 * mask down. Load answers test their ticket on the main thread, so one from an earlier request
 * changes nothing.
 */
#include "platform/CSJHelper.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/tags/TPlat.h"
#include "engine/core/Log.h"
#include "platform/GlobalMask.h"
#include "platform/PlatMgr.h"
#include "platform/ThreadNumber.h"

CSJHelper::CSJHelper(engine::PangleAdSdk& sdk, FrameSdkScheduler& scheduler)
    : mainThreadId(currentThreadNumber()), sdk_(sdk), scheduler_(scheduler) {}

void CSJHelper::Init() {
    sdk_.init([](bool ok, const std::string& message) {
        engine::Log::info(std::string(17, '`') + "初始化" + std::string(6, '`') + (ok ? "true" : "false") + "-----" + message);
    });
}

void CSJHelper::disposeRewardAd() {
    if (rewardAd) rewardAd->dispose();
    rewardAd.reset();
}

void CSJHelper::LoadRewardAd(AdsDataPtr adsData) {
    if (!adsData) return;
    setGlobalMask(true);
    // This replaces the callback that a report still pending would run, which is why
    // BasePlat::adsPlay hands such a report off before it asks for another video.
    adCompleteCB = adsData->endCallback;
    iosSlotID = adsData->csj ? adsData->csj->iosSlotID : std::string();
    AndroidSlotID = adsData->csj ? adsData->csj->androidSlotID : std::string();
    disposeRewardAd();

    const bool iphone = Game::platMgr && Game::platMgr->platTag == TPlat::ios;
    engine::PangleAdSlot slot;
    // A request that names no iPhone slot (the developer panel's test video) plays the Android one.
    slot.codeId = iphone && !iosSlotID.empty() ? iosSlotID : AndroidSlotID;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.userId = "user123";
    slot.mediaExtra = "media_extra";
    slot.orientation = engine::PangleAdSlot::Orientation::Horizontal;

    const auto ticket = adWait_.begin(scheduler_, [this] { giveUpWaiting(); });
    const auto toMain = handoff();
    engine::PangleAdSdk::LoadListener listener;
    listener.onError = [toMain, ticket](int, const std::string& message) {
        toMain([ticket, message](CSJHelper& self) {
            // An error for a request already superseded or given up is ignored: taking the mask
            // down here would uncover the newer request.
            if (!self.adWait_.current(ticket)) return;
            self.adWait_.answered(ticket);
            setGlobalMask(false);
            engine::Log::error("OnRewardError: " + message + "  on main thread");
        });
    };
    listener.onRewardVideoAdLoad = [toMain, ticket](std::shared_ptr<RewardVideo> ad) {
        toMain([ticket, ad](CSJHelper& self) {
            if (!self.adWait_.current(ticket)) {
                // rewardAd does not hold this late video, so disposeRewardAd would not reach it;
                // it has to be disposed here.
                ad->dispose();
                return;
            }
            self.adWait_.answered(ticket);
            self.onLoaded(ad);
        });
    };
    // Only logged: the show starts from onRewardVideoAdLoad, not from the caching.
    listener.onRewardVideoCached = [] { engine::Log::info("OnRewardVideoCached"); };
    sdk_.loadRewardVideoAd(slot, std::move(listener), true);
}

void CSJHelper::onLoaded(const std::shared_ptr<RewardVideo>& ad) {
    auto info = ad->mediaExtraInfo();
    engine::Log::info("OnRewardVideoAdLoad info:  expireTimestamp=" + info["expireTimestamp"] +
                      ",materialMetaIsFromPreload=" + info["materialMetaIsFromPreload"]);
    const auto toMain = handoff();
    auto hideMask = [toMain] { toMain([](CSJHelper&) { lowerMaskAfterVideo(); }); };
    engine::PangleAdSdk::InteractionListener listener;
    listener.onVideoSkip = hideMask;
    listener.onVideoComplete = hideMask;
    listener.onVideoError = hideMask;
    // The arguments of the verify answer are not read; like a skip or an error, it only asks for
    // the mask to come down. Completion is reported by onAdClose.
    listener.onRewardVerify = [hideMask](bool, int, const std::string&, int, const std::string&) { hideMask(); };
    // Closing completes the video, also after a skip. The report goes straight to the root's
    // hand-off, from whatever thread the SDK uses; the root outlives the SDK's threads. It is
    // made before the mask-down is sent, so that the mask-down sees it and holds the mask.
    listener.onAdClose = [toMain, ad = std::weak_ptr<RewardVideo>(ad), root = Game::root.get(), thread = mainThreadId] {
        if (root) root->onRewardedVideoAdPlayClosed(thread, true);
        toMain([ad](CSJHelper& self) {
            lowerMaskAfterVideo();
            // If a newer request has put video B in rewardAd by the time A's close arrives, B must
            // stay, so only the video that closed is released. An expired A locks to null and
            // cannot match, as rewardAd is known to be set.
            if (self.rewardAd && self.rewardAd == ad.lock()) self.disposeRewardAd();
        });
    };
    ad->setRewardAdInteractionListener(std::move(listener));

    engine::PangleAdSdk::InteractionListener again;
    again.onAdShow = [] { engine::Log::info("again: onAdShow"); };
    again.onAdClose = [] { engine::Log::info("again: onAdClose"); };
    ad->setAgainRewardAdInteractionListener(std::move(again));
    // Asked whether to offer a second video, the game never answers: none is offered.
    ad->setRewardPlayAgainController([](std::function<void(bool)>) { engine::Log::info("again: play-again asked"); });

    // Held before the show, because ShowRewardAd takes the video from rewardAd.
    rewardAd = ad;
    ShowRewardAd();
}

void CSJHelper::ShowRewardAd() {
    if (!rewardAd) {
        setGlobalMask(false);
        engine::Log::error("请先加载广告");
        return;
    }
    auto ad = rewardAd;  // the listener may drop the held one while the show runs
    ad->showRewardVideoAd();
}

// The guard has already moved its ticket on when this runs, so a video that loads afterwards is
// disposed by the ticket test in LoadRewardAd.
void CSJHelper::giveUpWaiting() {
    disposeRewardAd();
    setGlobalMask(false);
    engine::Log::error("second ad network: no video loaded within " +
                       std::to_string(static_cast<int>(AdWaitGuard::kBoundSeconds)) + " s; the request was dropped");
}
