#pragma once

#include <memory>
#include <vector>

#include "app/timer/ITimer.h"

// The timers one owner started, so that it can stop them all when it goes (a scene at its exit):
// a timer runs on Game.timer and would otherwise outlive its owner's objects. Holding a timer
// here keeps it alive until it completes or is stopped.
class TimerGroup {
public:
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> timer) {
        std::erase_if(timers_, [](const std::shared_ptr<ITimer>& t) { return t->IsCompleted(); });
        if (timer) timers_.push_back(timer);
        return timer;
    }
    // Stops every timer that has not completed (each runs its own stop behaviour) and forgets all.
    void stopAll();
    std::size_t size() const { return timers_.size(); }

private:
    std::vector<std::shared_ptr<ITimer>> timers_;
};
