#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/PangleAdSdk.h"
#include "platform/AdWaitGuard.h"
#include "platform/AdsData.h"
#include "platform/MainThreadHandoff.h"

// The wrapper of the second ad network's SDK (owned by SDKMgr, like the SDK itself): its
// initialisation and its rewarded videos. The SDK's listeners may run on any thread; the wrapper
// hands what they do to the main thread, except the completion report, which goes straight to
// the root's lock-free hand-off.
class CSJHelper : public engine::Lifetime {
public:
    using RewardVideo = engine::PangleAdSdk::RewardVideoAd;

    CSJHelper(engine::PangleAdSdk& sdk, FrameSdkScheduler& scheduler);

    // The slot ids of the last request.
    std::string iosSlotID;
    std::string AndroidSlotID;
    // The loaded video held now; null when none.
    std::shared_ptr<RewardVideo> rewardAd;
    // The completion of the rewarded video requested last through this wrapper; null until the
    // first request. The root runs it on the main thread once per reported video and clears it.
    std::function<void()> adCompleteCB;
    // The thread that made the wrapper, handed back with every ad report.
    int mainThreadId = 0;

    // Initialises the SDK; its answer (from any thread) only writes a log line.
    void Init();
    // Loads and shows a rewarded video for the request's slot (the iOS slot on iPhones, the
    // Android slot elsewhere), with the input mask up until the video ends or fails. Closing the
    // video, also after a skip, reports completion to the root, whose next frame runs
    // adsData->endCallback. The SDK gets AdWaitGuard::kBoundSeconds to load.
    void LoadRewardAd(AdsDataPtr adsData);

private:
    void onLoaded(const std::shared_ptr<RewardVideo>& ad);
    void ShowRewardAd();
    void disposeRewardAd();
    void giveUpWaiting();
    MainThreadHandoff<CSJHelper> handoff() { return {engine::Ref<CSJHelper>(this), &scheduler_}; }

    engine::PangleAdSdk& sdk_;
    FrameSdkScheduler& scheduler_;
    AdWaitGuard adWait_;
};
