/*
 * Carries out an answer by calling begin and end inline, handing end to the scheduler, or starting
 * a thread that waits between the two. Threads sit in workers_ under mutex_, each with a flag it
 * raises as it leaves, and the next thread start sweeps out the flagged ones. stop() sets
 * stopping_, wakes the waiting threads and joins them.
 */
#include "engine/sdk/SdkRunner.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

void SdkRunner::run(const SdkAnswer& answer, std::function<void()> begin, std::function<void()> end) {
    switch (answer.when) {
        case SdkAnswer::When::Now:
            if (begin) begin();
            if (end) end();
            return;
        case SdkAnswer::When::Later:
            if (begin) begin();
            if (scheduler_) {
                // The scheduler holds end from here on; stopping_ is not consulted for it.
                scheduler_->postDelayed(answer.seconds, std::move(end));
                return;
            }
            if (!warnedNoScheduler_) {
                warnedNoScheduler_ = true;
                Log::warning("SDK stand-in has no scheduler: a delayed answer runs at once");
            }
            if (end) end();
            return;
        case SdkAnswer::When::Worker: {
            std::vector<Worker> finished;
            std::lock_guard lock(mutex_);
            // After stop() a worker answer starts no thread and drops both callbacks.
            if (stopping_) return;
            finished = takeFinished();
            const auto wait = std::chrono::duration<double>(answer.seconds);
            auto done = std::make_shared<std::atomic<bool>>(false);
            std::thread thread([this, wait, done, begin = std::move(begin), end = std::move(end)] {
                // Raises the flag on the early return too; otherwise takeFinished() would not pick
                // that worker up.
                struct MarkDone {
                    std::atomic<bool>& done;
                    ~MarkDone() { done = true; }
                } mark{*done};
                if (begin) begin();
                {
                    std::unique_lock lock(mutex_);
                    // True once stopping_ holds, even with a wait of 0, and then end is skipped.
                    // The lock is released before end runs, so end may call run() again.
                    if (wake_.wait_for(lock, wait, [this] { return stopping_; })) return;
                }
                if (end) end();
            });
            workers_.push_back({std::move(thread), std::move(done)});
            return;  // the lock goes first, then the finished workers are joined
        }
    }
}

std::vector<SdkRunner::Worker> SdkRunner::takeFinished() {
    std::vector<Worker> finished, running;
    // The flag decides, not joinable(): a thread stays joinable after its function has returned.
    for (Worker& w : workers_) (*w.done ? finished : running).push_back(std::move(w));
    workers_.clear();  // only moved-from workers: nothing to join
    workers_.swap(running);
    return finished;
}

SdkRunner::Worker::~Worker() {
    // A finished worker has nothing left to run but its exit: the join is immediate.
    if (thread.joinable()) thread.join();
}

void SdkRunner::joinWorkers() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    // Joined outside mutex_, because a waiting worker needs it to wake. No callback on a worker
    // may get here, since a thread cannot join itself.
    for (auto& w : workers) w.thread.join();
}

std::size_t SdkRunner::workerCount() {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

void SdkRunner::stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under mutex_ so that a worker cannot miss the wake-up between testing stopping_ and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    joinWorkers();
}

}  // namespace engine
