/*
 * Answers the publisher's ad calls from configured SdkAnswers: init() stores the configuration and
 * makes the SDK ready, createRewardVideoAd() makes a video, and the video must load before it can
 * be shown. The answers run through the shared runner, and playback goes through
 * playRewardVideo(). Pending callbacks hold the video by shared pointer, while the video holds its
 * SDK only by reference, so the SDK must live longer.
 */
#include "engine/sdk/PublisherAdSdk.h"

#include "engine/core/Log.h"
#include "engine/sdk/RewardVideoPlayback.h"
#include "engine/sdk/VideoOverlay.h"

namespace engine {

PublisherAdSdk::PublisherAdSdk(SdkScheduler* scheduler) : PublisherAdSdk(scheduler, videoOverlay()) {}

PublisherAdSdk::PublisherAdSdk(SdkScheduler* scheduler, VideoOverlay& overlay)
    : AdSdkStandIn("sdkAd", scheduler, overlay) {}

void PublisherAdSdk::init(const PublisherAdConfig& config, const PublisherAdPrivacy&, std::function<void()> onReady) {
    {
        std::lock_guard lock(mutex_);
        config_ = config;
    }
    // The configuration is stored before this check, so lastConfig() returns even a rejected one.
    // On this path, and on an outcome other than Ok, onReady is not called.
    if (config.mediaKey.empty() || config.clientId.empty()) {
        Log::error("publisher ads: initialised without a media key or client id; no video will play");
        return;
    }
    if (initAnswer.outcome != SdkAnswer::Outcome::Ok) return;
    runner_.run(initAnswer, [this, onReady = std::move(onReady)] {
        inited_ = true;
        if (onReady) onReady();
    });
}

PublisherAdConfig PublisherAdSdk::lastConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}

std::shared_ptr<PublisherAdSdk::RewardVideoAd> PublisherAdSdk::createRewardVideoAd(const PublisherAdRequest& request) {
    return std::shared_ptr<RewardVideoAd>(new RewardVideoAd(*this, request));
}

void PublisherAdSdk::RewardVideoAd::load(LoadListener listener) {
    auto self = shared_from_this();
    const SdkAnswer answer = sdk_.loadAnswer;
    // Taken at the call, so a load made before init has answered reports kNotReady even if init
    // completes first.
    const bool ready = sdk_.isInited();
    sdk_.runner_.run(answer, [self, listener = std::move(listener), answer, ready] {
        if (self->disposed_) return;
        if (!ready) {
            if (listener.onError) listener.onError(kNotReady, "ad SDK not initialised");
        } else if (answer.outcome == SdkAnswer::Outcome::Fail || answer.outcome == SdkAnswer::Outcome::Cancel) {
            if (listener.onError) listener.onError(answer.code != 0 ? answer.code : 1, "no video to load");
        } else {
            // Set before onLoad, so that the listener can call show() straight from it. Showing
            // does not clear the flag, so one load allows repeated shows.
            self->loaded_ = true;
            if (listener.onLoad) listener.onLoad();
            if (listener.onCache && !self->disposed_) listener.onCache();
        }
    });
}

void PublisherAdSdk::RewardVideoAd::show(InteractionListener listener) {
    auto self = shared_from_this();
    // A video that has not loaded is refused at once, inside this call, without going through the
    // runner.
    if (!loaded_ || disposed_) {
        Log::warning("publisher ads: show of a video that is not loaded");
        if (listener.onVideoError) listener.onVideoError();
        return;
    }
    const SdkAnswer answer = sdk_.showAnswer;
    const bool verified = answer.outcome != SdkAnswer::Outcome::Unverified;
    // Shared, because the event closures below all need the same listener after this call has
    // returned.
    auto l = std::make_shared<InteractionListener>(std::move(listener));
    auto call = [self](const std::function<void()>& f) {
        if (f && !self->disposed_) f();
    };
    RewardVideoEvents events;
    events.stillWanted = [self] { return !self->disposed_; };
    events.shown = [l, call] { call(l->onShow); };
    events.watched = [self, l, call, verified] {
        call(l->onVideoComplete);
        if (l->onRewardVerify && !self->disposed_) {
            // The reward is the one named in the request, passed on even when verify is false; the
            // receiver must look at verify before granting it.
            l->onRewardVerify(verified, self->request_.rewardAmount, self->request_.rewardName, 0, "");
        }
        call(l->onClose);
    };
    events.skipped = [l, call] {
        call(l->onSkip);
        call(l->onClose);
    };
    events.failed = [l, call] { call(l->onVideoError); };
    playRewardVideo(sdk_.runner_, sdk_.overlay_, answer, std::move(events));
}

}  // namespace engine
