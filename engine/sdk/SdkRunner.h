#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/sdk/SdkAnswer.h"

namespace engine {

class SdkScheduler;

// Runs a stand-in SDK's callbacks when its answer says: inside the call, later through the
// scheduler, or on a worker thread of its own. Owners call stop() in their destructor before
// anything the callbacks use goes away; stop() joins the workers, and a worker still waiting
// skips its callback. Workers that have finished are joined as the next one starts, so a long
// session (a thread for every video shown) holds only those still running.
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
    // The worker threads held: running, or finished and not yet joined.
    std::size_t workerCount();

private:
    SdkScheduler* scheduler_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool warnedNoScheduler_ = false;
    // A worker thread, joined when it is let go of.
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
        Worker(std::thread t, std::shared_ptr<std::atomic<bool>> d) : thread(std::move(t)), done(std::move(d)) {}
        Worker(Worker&&) = default;
        Worker& operator=(Worker&&) = delete;
        ~Worker();
    };
    // Takes the finished workers out of workers_; with mutex_ held.
    std::vector<Worker> takeFinished();

    std::vector<Worker> workers_;
};

}  // namespace engine
