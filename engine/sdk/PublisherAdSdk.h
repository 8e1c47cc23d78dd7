#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sdk/AdSdkStandIn.h"

namespace engine {

class VideoOverlay;

struct PublisherAdConfig {
    long long mediaId = 0;
    std::string mediaName;
    std::string mediaKey;  // a secret
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
    bool debug = false;
};

// The privacy answers the game gives the ad SDK at its initialisation.
struct PublisherAdPrivacy {
    bool canUseLocation = false;
    bool canUsePhoneState = true;
    std::string devImei;
    bool canUseWifiState = true;
    bool canUseWriteExternal = true;
    bool alist = true;
    bool canUseAndroidId = true;
};

struct PublisherAdRequest {
    int spaceId = 0;
    std::string extra;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
};

// Stand-in for the publisher's ad SDK: initialisation with a ready callback, and rewarded
// videos that load and show with listeners. Listeners run as the answers say, on any thread.
//   init (sdkAdInit)  ok: ready; fail: never ready
//   load (sdkAdLoad)  ok: onLoad then onCache; fail[:code]: onError
//   show (sdkAdShow)  onShow, then after the seconds: ok -> onVideoComplete, onRewardVerify(true),
//                     onClose; unverified -> the same with verify false; cancel -> onSkip,
//                     onClose; fail -> onVideoError. The desktop countdown overlay shows meanwhile.
class PublisherAdSdk : public AdSdkStandIn {
public:
    struct LoadListener {
        std::function<void()> onLoad;
        std::function<void()> onCache;
        std::function<void(int code, const std::string& message)> onError;
    };
    struct InteractionListener {
        std::function<void()> onShow;
        std::function<void()> onClose;
        std::function<void()> onVideoComplete;
        std::function<void()> onVideoError;
        std::function<void()> onSkip;
        std::function<void(bool verify, int amount, const std::string& name, int code, const std::string& message)>
            onRewardVerify;
    };

    // One rewarded video. Keep the shared pointer while it loads and plays; after dispose()
    // it tells its listeners nothing more.
    class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
    public:
        void load(LoadListener listener);
        void show(InteractionListener listener);
        void dispose() { disposed_ = true; }
        bool loaded() const { return loaded_; }
        bool disposed() const { return disposed_; }
        const PublisherAdRequest& request() const { return request_; }

    private:
        friend class PublisherAdSdk;
        RewardVideoAd(PublisherAdSdk& sdk, PublisherAdRequest request) : sdk_(sdk), request_(std::move(request)) {}
        PublisherAdSdk& sdk_;
        PublisherAdRequest request_;
        std::atomic<bool> loaded_{false};
        std::atomic<bool> disposed_{false};
    };

    explicit PublisherAdSdk(SdkScheduler* scheduler = nullptr);
    PublisherAdSdk(SdkScheduler* scheduler, VideoOverlay& overlay);

    void init(const PublisherAdConfig& config, const PublisherAdPrivacy& privacy, std::function<void()> onReady);
    PublisherAdConfig lastConfig() const;

    std::shared_ptr<RewardVideoAd> createRewardVideoAd(const PublisherAdRequest& request);

private:
    mutable std::mutex mutex_;
    PublisherAdConfig config_;
};

}  // namespace engine
