#include "app/timer/Countdown.h"

#include "app/timer/TimerExtension.h"

namespace {
inline void call(const ITimer::Action& fn) {
    if (fn) fn();
}
}  // namespace

Countdown::Countdown(float duration_, bool ignore, engine::Component* executer_)
    : duration(duration_), isIgnoreTimeScale(ignore), executer(executer_) {}

std::shared_ptr<Countdown> Countdown::OnLaunch(Action fn) { onLaunch = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::OnExecute(FloatAction fn) { onExecute = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::OnPause(Action fn) { onPause = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::OnResume(Action fn) { onResume = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::OnStop(Action fn) { onStop = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::OnFinish(Action fn) { onFinish = std::move(fn); return shared_from_this(); }
std::shared_ptr<Countdown> Countdown::StopWhen(Predicate fn) { stopWhen = std::move(fn); return shared_from_this(); }

void Countdown::Launch() {
    beginTime = TimerExtension::now(isIgnoreTimeScale);
    call(onLaunch);
    TimerExtension::Begin(shared_from_this(), TimerExtension::hostOr(executer));
}

void Countdown::Pause() {
    isPaused_ = true;
    pausedTime = TimerExtension::now(isIgnoreTimeScale);
    call(onPause);
}

void Countdown::Resume() {
    isPaused_ = false;
    beginTime += TimerExtension::now(isIgnoreTimeScale) - pausedTime;
    call(onResume);
}

void Countdown::Stop() {
    isCompleted_ = true;
    isStop_ = true;
    call(onStop);
}

bool Countdown::Execute() {
    if (isStop_) return true;
    if (!isCompleted_ && !isPaused_) {
        remainingTime_ = clampTime(duration - (TimerExtension::now(isIgnoreTimeScale) - beginTime), 0.0f, duration);
        if (onExecute) onExecute(remainingTime_);
    }
    isCompleted_ = remainingTime_ <= 0.0f;
    if (remainingTime_ > 0.0f) {
        if (stopWhen && stopWhen()) isCompleted_ = true;
        else return false;
    }
    call(onFinish);
    return isCompleted_;
}
