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
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            const auto wait = std::chrono::duration<double>(answer.seconds);
            workers_.emplace_back([this, wait, begin = std::move(begin), end = std::move(end)] {
                if (begin) begin();
                {
                    std::unique_lock lock(mutex_);
                    if (wake_.wait_for(lock, wait, [this] { return stopping_; })) return;
                }
                if (end) end();
            });
            return;
        }
    }
}

void SdkRunner::joinWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
}

void SdkRunner::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    joinWorkers();
}

}  // namespace engine
