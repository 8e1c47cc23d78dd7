/*
 * Counts a duration down to zero and ends in onFinish, or in onStop when Stop is called.
 */
#include "app/timer/Countdown.h"

#include "app/timer/TimerExtension.h"

namespace {
inline void call(const ITimer::Action& fn) {
    if (fn) fn();
}
}  // namespace

Countdown::Countdown(float duration_, bool ignore, engine::Component* executer_)
    : TimerBase(executer_, ignore), duration(duration_) {}

std::shared_ptr<Countdown> Countdown::OnFinish(Action fn) {
    onFinish = std::move(fn);
    return shared_from_this();
}

void Countdown::Stop() {
    isCompleted_ = true;
    isStop_ = true;
    call(onStop);
}

bool Countdown::Execute() {
    if (isStop_) return true;
    if (!isCompleted_ && !isPaused_) {
        // With duration 3 begun at 10, mark 12.5 leaves 0.5 and mark 13.1 gives -0.1, clamped to
        // 0.
        remainingTime_ = clampTime(duration - (mark() - begin_), 0.0f, duration);
        if (onExecute) onExecute(remainingTime_);
    }
    isCompleted_ = remainingTime_ <= 0.0f;
    if (remainingTime_ > 0.0f) {
        // An early end by stopWhen falls through to onFinish, not onStop; it is checked while
        // paused too.
        if (stopWhen && stopWhen()) isCompleted_ = true;
        else return false;
    }
    call(onFinish);
    return isCompleted_;
}
