#pragma once

#include <functional>
#include <memory>

#include "engine/sdk/SdkScheduler.h"

namespace engine {
class Engine;
}

// Runs the SDK stand-ins' later work, and any SDK answer that has to reach the main thread, on
// the engine's frame loop (Engine::postDelayed): safe to call from any thread. Once the engine
// shuts down or this scheduler is destroyed, work not yet run is dropped, so an answer from an
// SDK thread never reaches game objects that are gone.
class FrameSdkScheduler : public engine::SdkScheduler {
public:
    FrameSdkScheduler();
    ~FrameSdkScheduler() override;
    FrameSdkScheduler(const FrameSdkScheduler&) = delete;
    FrameSdkScheduler& operator=(const FrameSdkScheduler&) = delete;

    // Main thread: delivers to this engine from now until it shuts down.
    void attach(engine::Engine& engine);

    // Any thread: runs fn on the main thread at the start of the first frame at least `seconds`
    // of unscaled time later.
    void postDelayed(double seconds, std::function<void()> fn) override;
    // Any thread: runs fn now when called on the main thread, else at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    struct Gate;

private:
    std::shared_ptr<Gate> gate_;
};
