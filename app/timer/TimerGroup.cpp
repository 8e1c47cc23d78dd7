/*
 * Stops a list of timers detached first, so Stop callbacks may call add.
 */
#include "app/timer/TimerGroup.h"

void TimerGroup::stopAll() {
    auto timers = std::move(timers_);
    timers_.clear();
    for (auto& t : timers)
        if (!t->IsCompleted()) t->Stop();
}
