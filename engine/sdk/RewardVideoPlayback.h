#pragma once

#include <functional>

#include "engine/sdk/SdkAnswer.h"

namespace engine {

class SdkRunner;
class VideoOverlay;

// How a stand-in rewarded video plays, shared by both ad networks: shown at once (with the
// desktop countdown overlay), then, after the answer's seconds, the outcome's events. A
// "now" answer plays everything inside the show call and never shows the overlay.
struct RewardVideoEvents {
    std::function<void()> shown;
    std::function<void()> watched;     // ok and unverified: the video ran to its end
    std::function<void()> skipped;     // cancel
    std::function<void()> failed;      // fail
    std::function<bool()> stillWanted; // false once the video was disposed: nothing more is told
};

void playRewardVideo(SdkRunner& runner, VideoOverlay& overlay, const SdkAnswer& answer, RewardVideoEvents events);

}  // namespace engine
