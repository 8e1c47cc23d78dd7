/*
 * Plays the part of an ad network: init() marks the SDK usable, loadRewardVideoAd() hands out a
 * video object, and that object's show turns the configured answer into listener calls. Outcomes
 * and timing come from the SdkAnswer fields, copied when a call is made, and the runner delivers
 * them. A video refers back to its SDK for the answer, runner and overlay, so the SDK must outlive
 * the shows. The disposed flag is checked between events, so disposing in one callback silences
 * the rest.
 */
#include "engine/sdk/PangleAdSdk.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/sdk/RewardVideoPlayback.h"
#include "engine/sdk/VideoOverlay.h"

namespace engine {

PangleAdSdk::PangleAdSdk(SdkScheduler* scheduler) : PangleAdSdk(scheduler, videoOverlay()) {}

PangleAdSdk::PangleAdSdk(SdkScheduler* scheduler, VideoOverlay& overlay)
    : AdSdkStandIn("pangle", scheduler, overlay) {}

void PangleAdSdk::init(std::function<void(bool ok, const std::string& message)> done) {
    // Unverified counts as a failure here, as only Ok passes. A failed init leaves inited_ as it
    // was, so an earlier success still stands.
    const bool ok = initAnswer.outcome == SdkAnswer::Outcome::Ok;
    runner_.run(initAnswer, [this, ok, done = std::move(done)] {
        if (ok) inited_ = true;
        if (done) done(ok, ok ? "desktop stand-in ready" : "initialisation failed");
    });
}

void PangleAdSdk::loadRewardVideoAd(const PangleAdSlot& slot, LoadListener listener, bool callbackOnMainThread) {
    askedMainThread_ = callbackOnMainThread;
    const SdkAnswer answer = loadAnswer;
    // Read at the call and not at delivery: an init that finishes while this load is pending does
    // not rescue it.
    const bool ready = isInited();
    // The constructor is private, which rules out make_shared. Shared ownership is required, since
    // showing calls shared_from_this().
    std::shared_ptr<RewardVideoAd> ad(new RewardVideoAd(*this, slot));
    runner_.run(answer, [ad, listener = std::move(listener), answer, ready] {
        if (!ready) {
            if (listener.onError) listener.onError(kNotReady, "SDK not initialised");
        } else if (ad->slot_.codeId.empty()) {
            if (listener.onError) listener.onError(1, "ad slot without a code id");
        } else if (answer.outcome == SdkAnswer::Outcome::Fail || answer.outcome == SdkAnswer::Outcome::Cancel) {
            // A code of 0 means none was given: "fail:7" reports 7, plain "fail" reports 1.
            if (listener.onError) listener.onError(answer.code != 0 ? answer.code : 1, "no video to load");
        } else {
            if (listener.onRewardVideoAdLoad) listener.onRewardVideoAdLoad(ad);
            // Checked again because the load callback just above may have disposed of the video.
            if (listener.onRewardVideoCached && !ad->disposed_) listener.onRewardVideoCached();
        }
    });
}

std::map<std::string, std::string> PangleAdSdk::RewardVideoAd::mediaExtraInfo() const {
    auto expires = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch() + std::chrono::hours(1))
                       .count();
    // Worked out afresh as one hour from now, in whole seconds, so two calls can give different
    // expiries.
    return {{"expireTimestamp", std::to_string(expires)}, {"materialMetaIsFromPreload", "false"}};
}

void PangleAdSdk::RewardVideoAd::setRewardAdInteractionListener(InteractionListener listener) {
    std::lock_guard lock(mutex_);
    // A new object replaces the old one instead of changing it, so a showing in progress keeps the
    // set it captured.
    listener_ = std::make_shared<InteractionListener>(std::move(listener));
}

void PangleAdSdk::RewardVideoAd::setAgainRewardAdInteractionListener(InteractionListener listener) {
    std::lock_guard lock(mutex_);
    again_ = std::move(listener);
}

void PangleAdSdk::RewardVideoAd::setRewardPlayAgainController(PlayAgainController controller) {
    std::lock_guard lock(mutex_);
    controller_ = std::move(controller);
}

void PangleAdSdk::RewardVideoAd::dispose() {
    disposed_ = true;
    std::lock_guard lock(mutex_);
    listener_ = std::make_shared<InteractionListener>();
    again_ = {};
    controller_ = nullptr;
}

void PangleAdSdk::RewardVideoAd::showRewardVideoAd() {
    if (disposed_) {
        Log::warning("second ad network: show of a disposed video");
        return;
    }
    auto self = shared_from_this();
    std::shared_ptr<InteractionListener> l;
    {
        std::lock_guard lock(mutex_);
        l = listener_;  // a listener set later does not see this showing
    }
    const SdkAnswer answer = sdk_.showAnswer;
    const bool verified = answer.outcome != SdkAnswer::Outcome::Unverified;
    auto call = [self](const std::function<void()>& f) {
        if (f && !self->disposed_) f();
    };
    RewardVideoEvents events;
    events.stillWanted = [self] { return !self->disposed_; };
    events.shown = [l, call] { call(l->onAdShow); };
    events.watched = [self, l, call, verified] {
        call(l->onVideoComplete);
        // These two take arguments and so cannot go through call(); they repeat its null and
        // disposed checks. An unverified answer still arrives here, with verified false.
        if (l->onRewardVerify && !self->disposed_) l->onRewardVerify(verified, 1, "reward", 0, "");
        if (l->onRewardArrived && !self->disposed_) l->onRewardArrived(verified, 0);
        call(l->onAdClose);
    };
    events.skipped = [l, call] {
        call(l->onVideoSkip);
        call(l->onAdClose);
    };
    events.failed = [l, call] { call(l->onVideoError); };
    playRewardVideo(sdk_.runner_, sdk_.overlay_, answer, std::move(events));
}

}  // namespace engine
