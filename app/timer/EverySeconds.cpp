#include "app/timer/EverySeconds.h"

#include "app/timer/RepeatStep.h"
#include "app/timer/TimerExtension.h"

EverySeconds::EverySeconds(Action every, float duration_, bool ignore, engine::Component* executer_, int loops_)
    : duration(duration_), isIgnoreTimeScale(ignore), executer(executer_), everyAction(std::move(every)), loops(loops_) {}

std::shared_ptr<EverySeconds> EverySeconds::OnLaunch(Action fn) { onLaunch = std::move(fn); return shared_from_this(); }
std::shared_ptr<EverySeconds> EverySeconds::OnExecute(FloatAction fn) { onExecute = std::move(fn); return shared_from_this(); }
std::shared_ptr<EverySeconds> EverySeconds::OnPause(Action fn) { onPause = std::move(fn); return shared_from_this(); }
std::shared_ptr<EverySeconds> EverySeconds::OnResume(Action fn) { onResume = std::move(fn); return shared_from_this(); }
std::shared_ptr<EverySeconds> EverySeconds::OnStop(Action fn) { onStop = std::move(fn); return shared_from_this(); }
std::shared_ptr<EverySeconds> EverySeconds::StopWhen(Predicate fn) { stopWhen = std::move(fn); return shared_from_this(); }

void EverySeconds::Launch() {
    beginTime = TimerExtension::now(isIgnoreTimeScale);
    if (onLaunch) onLaunch();
    TimerExtension::Begin(shared_from_this(), TimerExtension::hostOr(executer));
}

void EverySeconds::Pause() {
    isPaused_ = true;
    pausedTime = TimerExtension::now(isIgnoreTimeScale);
    if (onPause) onPause();
}

void EverySeconds::Resume() {
    isPaused_ = false;
    beginTime += TimerExtension::now(isIgnoreTimeScale) - pausedTime;
    if (onResume) onResume();
}

bool EverySeconds::Execute() {
    bool running = !isCompleted_ && !isPaused_;
    if (running) {
        remainingTime = clampTime(duration - (TimerExtension::now(isIgnoreTimeScale) - beginTime), 0.0f, duration);
        if (onExecute) onExecute(remainingTime);
    }
    bool restart = false;
    bool done = finishRepeatStep(running && remainingTime <= 0.0f, loops, isCompleted_, everyAction, onStop, stopWhen,
                                 restart);
    if (restart) beginTime = TimerExtension::now(isIgnoreTimeScale);
    return done;
}
