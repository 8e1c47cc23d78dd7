#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdk/SdkAnswer.h"

namespace engine {

class SdkScheduler;

// Runs a stand-in SDK's callbacks when its answer says: inside the call, later through the
// scheduler, or on a worker thread of its own. Owners call stop() in their destructor before
// anything the callbacks use goes away; stop() joins the workers, and a worker still waiting
// skips its callback.
class SdkRunner {
public:
    explicit SdkRunner(SdkScheduler* scheduler) : scheduler_(scheduler) {}
    ~SdkRunner() { stop(); }
    SdkRunner(const SdkRunner&) = delete;
    SdkRunner& operator=(const SdkRunner&) = delete;

    void setScheduler(SdkScheduler* scheduler) { scheduler_ = scheduler; }

    // begin runs at once (on the worker for a thread answer), end after the answer's seconds.
    // Without a scheduler a "later" answer runs at once, with one warning.
    void run(const SdkAnswer& answer, std::function<void()> begin, std::function<void()> end);
    void run(const SdkAnswer& answer, std::function<void()> fn) { run(answer, {}, std::move(fn)); }

    // Waits for every worker to finish (tests use it to see a thread's work through).
    void joinWorkers();
    void stop();

private:
    SdkScheduler* scheduler_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool warnedNoScheduler_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
