/*
 * Steps a clock that counts upward and an alarm that waits for a time of day; hooks run inside
 * Execute and may themselves stop the timer.
 */
#include "app/timer/Clock.h"

#include "app/timer/TimerExtension.h"
#include "engine/core/Engine.h"

Clock::Clock(bool ignore, engine::Component* executer_) : TimerBase(executer_, ignore) {}

bool Clock::Execute() {
    if (!isCompleted_) {
        if (!isPaused_) {
            // Begun at 10, paused at 13 and resumed at 18, begin_ is 15, so at 20 this gives 5.
            elapsedTime_ = mark() - begin_;
            if (onExecute) onExecute(elapsedTime_);
            afterExecute();
        }
        // A hook above may have called Stop; stopWhen is asked even while paused.
        if (!isCompleted_) {
            if (!stopWhen) return false;
            if (stopWhen()) isCompleted_ = true;
            else if (!isCompleted_) return false;
        }
    }
    if (onStop) onStop();
    return true;
}

Alarm::Alarm(int h, int m, int s, Action cb, engine::Component* executer_)
    : hour(h), minute(m), second(s), executer(executer_), callback(std::move(cb)) {}

void Alarm::Launch() { TimerExtension::Begin(shared_from_this(), TimerExtension::hostOr(executer)); }

void Alarm::Stop() {
    isCompleted_ = true;
    if (onStop) onStop();
}

bool Alarm::Execute() {
    if (isCompleted_) return true;
    if (isPaused_) return false;
    auto& time = engine::Engine::instance().time();
    std::tm local = time.localTime(time.wallSeconds());
    if (local.tm_hour != hour || local.tm_min != minute) return false;
    if (local.tm_sec != second) return false;
    // Set first, so the callback already sees IsCompleted true; firing does not run onStop.
    isCompleted_ = true;
    if (callback) callback();
    return true;
}
