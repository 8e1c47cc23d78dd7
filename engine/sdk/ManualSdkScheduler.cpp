/*
 * Keeps delayed callbacks in an unsorted vector and runs them inside advance(), on the calling
 * thread, by due time and then by posting order.
 */
#include "engine/sdk/ManualSdkScheduler.h"

#include <algorithm>

namespace engine {

void ManualSdkScheduler::postDelayed(double seconds, std::function<void()> fn) {
    tasks_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(fn)});
}

void ManualSdkScheduler::advance(double seconds) {
    const double until = now_ + std::max(0.0, seconds);
    for (;;) {
        auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == tasks_.end() || next->due > until) break;
        now_ = std::max(now_, next->due);
        auto fn = std::move(next->fn);
        // Moved out and erased before the call, because fn may post more work and so invalidate
        // next.
        tasks_.erase(next);
        if (fn) fn();
    }
    now_ = until;
}

}  // namespace engine
