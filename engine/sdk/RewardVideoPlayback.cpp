/*
 * Splits a showing into two runner steps, the start and the outcome, which share the events and
 * the overlay id through shared pointers. The overlay is held by reference and must outlive both
 * steps.
 */
#include "engine/sdk/RewardVideoPlayback.h"

#include <memory>

#include "engine/sdk/SdkRunner.h"
#include "engine/sdk/VideoOverlay.h"

namespace engine {

void playRewardVideo(SdkRunner& runner, VideoOverlay& overlay, const SdkAnswer& answer, RewardVideoEvents events) {
    auto shared = std::make_shared<RewardVideoEvents>(std::move(events));
    auto id = std::make_shared<std::uint64_t>(0);
    const bool countdown = answer.when != SdkAnswer::When::Now && answer.seconds > 0;
    auto outcome = answer.outcome;
    runner.run(
        answer,
        [shared, id, countdown, &overlay, seconds = answer.seconds] {
            if (countdown) *id = overlay.begin(seconds);
            if (shared->stillWanted() && shared->shown) shared->shown();
        },
        [shared, id, countdown, &overlay, outcome] {
            // Ended before the stillWanted check, so the countdown also goes away for a video
            // disposed of while playing.
            if (countdown) overlay.end(*id);
            if (!shared->stillWanted()) return;
            // Unverified falls to watched, whose closure carries the verification result.
            std::function<void()>& event = outcome == SdkAnswer::Outcome::Cancel ? shared->skipped
                                           : outcome == SdkAnswer::Outcome::Fail ? shared->failed
                                                                                 : shared->watched;
            if (event) event();
        });
}

}  // namespace engine
