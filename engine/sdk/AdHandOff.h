#pragma once

#include <atomic>

namespace engine {

// Passes "a rewarded video finished" from an ad SDK's thread to the main thread without locks.
// A report only ever sets the flag (a report without reward never clears a pending one); the
// main thread takes it once per frame, and several reports before a take count as one.
class AdHandOff {
public:
    // Any thread.
    void report(bool isReward) {
        if (isReward) pending_.store(true, std::memory_order_release);
    }
    // Main thread: true once for every batch of rewarded reports.
    bool take() { return pending_.exchange(false, std::memory_order_acq_rel); }
    // Any thread: whether a rewarded report waits for the main thread's take.
    bool pending() const { return pending_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> pending_{false};
};

}  // namespace engine
