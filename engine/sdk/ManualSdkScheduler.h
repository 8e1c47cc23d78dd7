#pragma once

#include <vector>

#include "engine/sdk/SdkScheduler.h"

namespace engine {

// A scheduler whose clock moves only when told: for tests and the headless driver.
class ManualSdkScheduler : public SdkScheduler {
public:
    void postDelayed(double seconds, std::function<void()> fn) override;

    // Moves the clock on and runs, in time order, everything that is due (also work posted
    // meanwhile that is due by then).
    void advance(double seconds);

    std::size_t pendingCount() const { return tasks_.size(); }

private:
    struct Task {
        double due;
        unsigned long order;
        std::function<void()> fn;
    };
    std::vector<Task> tasks_;
    double now_ = 0;
    unsigned long nextOrder_ = 0;
};

}  // namespace engine
