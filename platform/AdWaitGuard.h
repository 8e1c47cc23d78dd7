#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class FrameSdkScheduler;

// Bounds how long a rewarded-video request keeps the input mask up while its ad SDK has not
// answered (initialisation and load). A request is current from begin() until the next begin()
// or until it gives up; the wrappers drop every answer that belongs to a request that is no
// longer current, so a video that loads too late is never shown. Main thread only.
class AdWaitGuard {
public:
    static constexpr double kBoundSeconds = 10.0;
    using Ticket = std::uint64_t;

    // Starts a request, superseding any earlier one. When the SDK has not answered it within
    // kBoundSeconds of unscaled time, giveUp runs once, on the main thread. giveUp may use the
    // guard's owner: it never runs once the guard is gone.
    Ticket begin(FrameSdkScheduler& scheduler, std::function<void()> giveUp);
    bool current(Ticket ticket) const { return ticket == state_->ticket; }
    // The SDK answered the request in time: the bound no longer applies to it.
    void answered(Ticket ticket);

private:
    struct State {
        Ticket ticket = 0;
        bool waiting = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
