#pragma once

#include <atomic>
#include <string>

#include "engine/sdk/SdkAnswer.h"
#include "engine/sdk/SdkRunner.h"

namespace engine {

class Settings;
class VideoOverlay;

// What both stand-in ad networks share: the three answers (initialisation, load, show), the
// runner that delivers them, the countdown overlay and the ready flag. The network must
// outlive the videos it made.
class AdSdkStandIn {
public:
    static constexpr int kNotReady = -1;

    SdkAnswer initAnswer = SdkAnswer::now();
    SdkAnswer loadAnswer = SdkAnswer::now();
    SdkAnswer showAnswer = SdkAnswer::later(3);

    // The answers from settings: <prefix>Init, <prefix>Load and <prefix>Show.
    void configure(const Settings& settings);
    bool isInited() const { return inited_; }

    void joinWorkers() { runner_.joinWorkers(); }
    void setScheduler(SdkScheduler* scheduler) { runner_.setScheduler(scheduler); }

protected:
    AdSdkStandIn(std::string settingsPrefix, SdkScheduler* scheduler, VideoOverlay& overlay);
    // Joins the workers. Their callbacks use only what is here and what they captured, so the
    // derived parts may already be gone.
    ~AdSdkStandIn() { runner_.stop(); }

    std::string prefix_;
    VideoOverlay& overlay_;
    std::atomic<bool> inited_{false};
    SdkRunner runner_;
};

}  // namespace engine
