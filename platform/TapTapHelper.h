#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class PublisherAdSdk;
class PublisherSdk;
}  // namespace engine
class FrameSdkScheduler;

// The wrapper of the publisher SDK (owned by SDKMgr, like the SDK itself): its start-up with
// the notice board and its ad SDK, and the notice-board calls. The SDK may answer on any thread;
// the wrapper hands every answer to the main thread and drops it when the wrapper is gone.
// Callbacks given to it must check for themselves that what they touch still exists.
class TapTapHelper : public engine::Lifetime {
public:
    TapTapHelper(engine::PublisherSdk& sdk, engine::PublisherAdSdk& ads, FrameSdkScheduler& scheduler);

    // The game's publisher client id (the setting tapClientId).
    std::string ClientID;
    // The completion of the rewarded video requested last through this wrapper; null until the
    // first request. The root runs it on the main thread once per reported video and clears it.
    std::function<void()> adCompleteCB;
    int mainThreadId = 0;

    // Bootstraps the SDK with the notice board, then initialises its ad SDK. Without the client
    // token (a secret) the SDK stays off, and its calls answer with errors.
    void Init();
    void InitTapAds();
    // Asks the notice board for news; when there is an unseen notice, runs newNoticeCB. An
    // error is logged as an error entry and nothing runs.
    void GetNoticeRedPoint(std::function<void()> newNoticeCB);
    // Opens the notice board; once it is open, runs opensuccessCB. An error is logged.
    void OpenNoticePanel(std::function<void()> opensuccessCB);

private:
    engine::PublisherSdk& sdk_;
    engine::PublisherAdSdk& ads_;
    FrameSdkScheduler& scheduler_;
};
