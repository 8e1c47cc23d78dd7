#pragma once

#include <memory>

#include "engine/sdk/PangleAdSdk.h"
#include "engine/sdk/PublisherAdSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "platform/CSJHelper.h"
#include "platform/FrameSdkScheduler.h"
#include "platform/TapTapHelper.h"

class Root;

// Holds the outside SDKs (on a desktop their stand-ins, answering as the settings say) and the
// game's wrappers of them. Made last by Game::init; lives for the whole run. Destroying it stops
// the SDKs' own threads first, then the wrappers' answers stop reaching the game.
class SDKMgr {
public:
    SDKMgr();
    ~SDKMgr();

    // The wrappers; null until Init.
    std::unique_ptr<::CSJHelper> CsjHelper;
    std::unique_ptr<::TapTapHelper> TapTapHelper;

    // Makes and initialises the second ad network's wrapper, then the publisher's.
    void Init();
    // A rewarded video an ad SDK reported to the root completes here, on the main thread: the
    // completion of the wrapper that the root's ad channel names runs once (not in editor runs,
    // whose videos complete inside their request). True when a completion ran.
    bool handOffAd(Root& root);
    // While a rewarded report waits for the hand-off (a video that ended inside its own request,
    // or on the network's thread before this frame), the input mask stays up until the hand-off:
    // the frame's taps would otherwise reach the offer first, and one on its close button would
    // leave the watched video with no grant. True when it holds the mask.
    bool holdMaskUntilHandOff(Root& root);
    void InitCSJHelper();
    void InitTaptapHelper();

    // The SDKs themselves (tests script their answers).
    engine::PublisherSdk& publisherSdk() { return *publisher_; }
    engine::PublisherAdSdk& publisherAdSdk() { return *publisherAds_; }
    engine::PangleAdSdk& pangleSdk() { return *pangle_; }
    FrameSdkScheduler& scheduler() { return scheduler_; }

private:
    // Declared first, destroyed last: the SDKs' threads post through it until they are joined.
    FrameSdkScheduler scheduler_;
    std::unique_ptr<engine::PangleAdSdk> pangle_;
    std::unique_ptr<engine::PublisherSdk> publisher_;
    std::unique_ptr<engine::PublisherAdSdk> publisherAds_;
    bool maskHeld_ = false;
};
