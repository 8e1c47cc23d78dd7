/*
 * Passes work to the engine's frame loop through a shared gate that holds the engine pointer under
 * a mutex. Posted work tests the gate again when its frame comes, so closing it drops what is
 * still queued. Until attach() opens the gate, posts are dropped too.
 */
#include "platform/FrameSdkScheduler.h"

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"

struct FrameSdkScheduler::Gate {
    std::mutex mutex;
    engine::Engine* engine = nullptr;

    bool open() {
        std::lock_guard lock(mutex);
        return engine != nullptr;
    }
    void close() {
        std::lock_guard lock(mutex);
        engine = nullptr;
    }
};

namespace {

// Closes the gate when the engine shuts down, before it frees anything.
class GateCloser : public engine::Subsystem {
public:
    // Shares ownership of the gate, so shutdown() can close it even after the scheduler is gone.
    explicit GateCloser(std::shared_ptr<FrameSdkScheduler::Gate> gate) : gate_(std::move(gate)) {}
    void shutdown() override { gate_->close(); }

private:
    std::shared_ptr<FrameSdkScheduler::Gate> gate_;
};

}  // namespace

FrameSdkScheduler::FrameSdkScheduler() : gate_(std::make_shared<Gate>()) {}

FrameSdkScheduler::~FrameSdkScheduler() { gate_->close(); }

void FrameSdkScheduler::attach(engine::Engine& engine) {
    {
        std::lock_guard lock(gate_->mutex);
        gate_->engine = &engine;
    }
    engine.addSubsystem(std::make_unique<GateCloser>(gate_));
}

void FrameSdkScheduler::postDelayed(double seconds, std::function<void()> fn) {
    // Held across the post, so the gate cannot close between the null test and the use of the
    // engine.
    std::lock_guard lock(gate_->mutex);
    if (!gate_->engine) return;
    gate_->engine->postDelayed(static_cast<float>(seconds), [gate = gate_, fn = std::move(fn)] {
        // open() lets go of the mutex before fn runs, so fn may itself call postDelayed without
        // deadlock.
        if (gate->open()) fn();
    });
}

void FrameSdkScheduler::runOnMainThread(std::function<void()> fn) {
    if (engine::Log::isMainThread()) {
        if (gate_->open()) fn();
        return;
    }
    postDelayed(0.0, std::move(fn));
}
