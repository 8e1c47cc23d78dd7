#pragma once

#include "app/timer/ITimer.h"

// The step the two repeating timers share, after each has worked out whether this step fires.
// Returns true when the timer has finished.
inline bool finishRepeatStep(bool fired, int& loops, bool& isCompleted, const ITimer::Action& everyAction,
                             const ITimer::Action& onStop, const ITimer::Predicate& stopWhen, bool& restartPeriod) {
    restartPeriod = false;
    auto stop = [&] {
        if (onStop) onStop();
        return true;
    };
    if (fired) {
        if (everyAction) everyAction();
        int before = loops--;
        if (before == 1) {
            isCompleted = true;
            return stop();
        }
        restartPeriod = true;
    }
    if (isCompleted) return stop();
    if (stopWhen) {
        if (stopWhen()) {
            isCompleted = true;
            return stop();
        }
        if (isCompleted) return stop();  // the predicate stopped the timer itself
    }
    return false;
}
