#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/PublisherAdSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "platform/AdWaitGuard.h"
#include "platform/AdsData.h"
#include "platform/MainThreadHandoff.h"

// The wrapper of the publisher SDK (owned by SDKMgr, like the SDK itself): its start-up with the
// notice board and its ad SDK, the anti-addiction kit, the publisher login that fills the account
// record, the notice board, rewarded videos and the gift-code signature.
//
// The SDK may answer on any thread. The wrapper hands every answer to the main thread (and drops
// it once the wrapper is gone) before it touches the game; the one exception is a verified
// reward, reported straight to the root's lock-free hand-off. Callbacks given to the wrapper must
// check for themselves that what they touch still exists.
class TapTapHelper : public engine::Lifetime {
public:
    using RewardVideo = engine::PublisherAdSdk::RewardVideoAd;

    TapTapHelper(engine::PublisherSdk& sdk, engine::PublisherAdSdk& ads, FrameSdkScheduler& scheduler);

    // The game's publisher client id (the setting tapClientId).
    std::string ClientID;
    // The completion of the rewarded video requested last through this wrapper; null until the
    // first request. The root runs it on the main thread once per reported video and clears it.
    std::function<void()> adCompleteCB;
    // The rewarded video held now (the pre-loaded one or the last request's); null when none.
    std::shared_ptr<RewardVideo> _tapRewardAd;
    // The thread that last initialised the ad SDK, handed back with every ad report.
    int mainThreadId = 0;

    // Bootstraps the SDK with the notice board, then initialises its ad SDK. Without the client
    // token (a secret) the SDK stays off, and its calls answer with errors.
    void Init();
    // Initialises the ad SDK (without the media key, a secret, it stays off); once it is ready a
    // video is pre-loaded.
    void InitTapAds();

    // Sets the anti-addiction kit up (again). Its one callback hides the input mask, logs the
    // outcome and, on code 500, sends loginFinish; it stays registered for the whole run.
    void InitAntiAddict();
    // Starts the kit's checks for a user id; its callback follows.
    void StartupAntiAddict(const std::string& userId, bool isPublisherAccount);
    // The publisher login, returning at once: with the input mask up, the account already logged
    // in on the device or a new login, then the kit started for it and the account record
    // filled. A failed or cancelled login hides the mask and sends nothing.
    void TryLoginByTapTap();

    // Asks the notice board for news; when there is an unseen notice, runs newNoticeCB. An
    // error is logged as an error entry and nothing runs. With the SDK off (not configured) it
    // asks nothing and logs an information line only; OpenNoticePanel does the same.
    void GetNoticeRedPoint(std::function<void()> newNoticeCB);
    // Opens the notice board; once it is open, runs opensuccessCB. An error is logged.
    void OpenNoticePanel(std::function<void()> opensuccessCB);

    // Loads and shows a rewarded video for the request, with the input mask up until the video
    // ends or fails. A verified reward reports completion to the root, whose next frame runs
    // adsData->endCallback. The SDK gets AdWaitGuard::kBoundSeconds to initialise and load.
    void LoadRewardVideoAd(AdsDataPtr adsData);

    // The gift-code signature: SHA-1 of the timestamp, the nonce and ClientID.
    std::string GetSign(int timestamp, const std::string& nonceStr) const;

private:
    bool noticeBoardOn() const;
    void PreLoadRewardVideoAd();
    void requestRewardVideo(const AdsDataPtr& adsData, AdWaitGuard::Ticket ticket);
    void playRewardVideo();
    void disposeRewardVideo();
    void giveUpWaiting();
    engine::PublisherAdRequest rewardRequest(int spaceId) const;
    void onKitAnswer(int code, const std::string& message);
    void onCurrentUser(const std::optional<engine::PublisherUser>& user);
    void onLogin(const std::optional<engine::PublisherUser>& user, const std::optional<engine::SdkError>& error);
    void loggedIn(const engine::PublisherUser& user);
    MainThreadHandoff<TapTapHelper> handoff() { return {engine::Ref<TapTapHelper>(this), &scheduler_}; }

    engine::PublisherSdk& sdk_;
    engine::PublisherAdSdk& ads_;
    FrameSdkScheduler& scheduler_;
    engine::PublisherSdk::KitCallback kitCallback_;  // made once, kept by the kit
    AdWaitGuard adWait_;
    // The held video is the one loaded ahead at the SDK's start, not a request's.
    bool heldIsPreload_ = false;
};
