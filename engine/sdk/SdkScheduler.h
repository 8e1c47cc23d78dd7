#pragma once

#include <functional>

namespace engine {

// Runs work later on the main thread. The engine gives the SDK stand-ins one driven by the
// frame loop; tests use ManualSdkScheduler.
class SdkScheduler {
public:
    virtual ~SdkScheduler() = default;
    // Runs fn on the main thread once at least `seconds` of real time have passed.
    virtual void postDelayed(double seconds, std::function<void()> fn) = 0;
};

}  // namespace engine
