#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sdk/AdSdkStandIn.h"

namespace engine {

class VideoOverlay;

struct PangleAdSlot {
    enum class Orientation { Vertical, Horizontal };
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string userId;
    std::string mediaExtra;
    Orientation orientation = Orientation::Vertical;
};

// Stand-in for the second ad network: initialisation, and rewarded videos loaded for an ad slot
// and shown with interaction listeners. Listeners run as the answers say, on any thread (a
// "thread" answer calls from a worker even when main-thread callbacks were asked for, as a
// device SDK may).
//   init (pangleInit)  ok: callback (true, message); fail: (false, message)
//   load (pangleLoad)  ok: onRewardVideoAdLoad then onRewardVideoCached; fail[:code]: onError
//   show (pangleShow)  onAdShow, then after the seconds: ok -> onVideoComplete, onRewardVerify(true),
//                      onRewardArrived(true), onAdClose; unverified -> the same, not verified;
//                      cancel -> onVideoSkip, onAdClose; fail -> onVideoError.
class PangleAdSdk : public AdSdkStandIn {
public:
    struct InteractionListener {
        std::function<void()> onAdShow;
        std::function<void()> onAdVideoBarClick;
        std::function<void()> onAdClose;
        std::function<void()> onVideoSkip;
        std::function<void()> onVideoComplete;
        std::function<void()> onVideoError;
        std::function<void(bool verify, int amount, const std::string& name, int code, const std::string& message)>
            onRewardVerify;
        std::function<void(bool valid, int rewardType)> onRewardArrived;
    };
    // Asked whether to offer another video; the stand-in never asks.
    using PlayAgainController = std::function<void(std::function<void(bool playAgain)> answer)>;

    class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
    public:
        // "expireTimestamp" and "materialMetaIsFromPreload", as texts.
        std::map<std::string, std::string> mediaExtraInfo() const;
        void setRewardAdInteractionListener(InteractionListener listener);
        void setAgainRewardAdInteractionListener(InteractionListener listener);
        void setRewardPlayAgainController(PlayAgainController controller);
        void showRewardVideoAd();
        // Tells nothing more and lets go of the listeners (which may hold this video).
        void dispose();
        bool disposed() const { return disposed_; }
        const PangleAdSlot& slot() const { return slot_; }

    private:
        friend class PangleAdSdk;
        RewardVideoAd(PangleAdSdk& sdk, PangleAdSlot slot) : sdk_(sdk), slot_(std::move(slot)) {}
        PangleAdSdk& sdk_;
        PangleAdSlot slot_;
        std::mutex mutex_;  // the listeners: dispose() may come from an SDK thread
        std::shared_ptr<InteractionListener> listener_ = std::make_shared<InteractionListener>();
        InteractionListener again_;
        PlayAgainController controller_;
        std::atomic<bool> disposed_{false};
    };

    struct LoadListener {
        std::function<void(int code, const std::string& message)> onError;
        std::function<void(std::shared_ptr<RewardVideoAd> ad)> onRewardVideoAdLoad;
        std::function<void(std::shared_ptr<RewardVideoAd> ad)> onExpressRewardVideoAdLoad;
        std::function<void()> onRewardVideoCached;
    };

    explicit PangleAdSdk(SdkScheduler* scheduler = nullptr);
    PangleAdSdk(SdkScheduler* scheduler, VideoOverlay& overlay);

    void init(std::function<void(bool ok, const std::string& message)> done);

    void loadRewardVideoAd(const PangleAdSlot& slot, LoadListener listener, bool callbackOnMainThread);
    // What the last load asked for (tests).
    bool lastAskedMainThread() const { return askedMainThread_; }

private:
    std::atomic<bool> askedMainThread_{false};
};

}  // namespace engine
