#include "app/timer/EveryFrames.h"

#include "app/timer/RepeatStep.h"
#include "app/timer/TimerExtension.h"

EveryFrames::EveryFrames(Action every, int duration_, engine::Component* executer_, int loops_)
    : duration(duration_), executer(executer_), everyAction(std::move(every)), loops(loops_) {}

std::shared_ptr<EveryFrames> EveryFrames::OnLaunch(Action fn) { onLaunch = std::move(fn); return shared_from_this(); }
std::shared_ptr<EveryFrames> EveryFrames::OnExecute(Action fn) { onExecute = std::move(fn); return shared_from_this(); }
std::shared_ptr<EveryFrames> EveryFrames::OnPause(Action fn) { onPause = std::move(fn); return shared_from_this(); }
std::shared_ptr<EveryFrames> EveryFrames::OnResume(Action fn) { onResume = std::move(fn); return shared_from_this(); }
std::shared_ptr<EveryFrames> EveryFrames::OnStop(Action fn) { onStop = std::move(fn); return shared_from_this(); }
std::shared_ptr<EveryFrames> EveryFrames::StopWhen(Predicate fn) { stopWhen = std::move(fn); return shared_from_this(); }

void EveryFrames::Launch() {
    beginFrame = TimerExtension::frameCount();
    if (onLaunch) onLaunch();
    TimerExtension::Begin(shared_from_this(), TimerExtension::hostOr(executer));
}

void EveryFrames::Pause() {
    isPaused_ = true;
    pausedFrame = TimerExtension::frameCount();
    if (onPause) onPause();
}

void EveryFrames::Resume() {
    isPaused_ = false;
    beginFrame += TimerExtension::frameCount() - pausedFrame;
    if (onResume) onResume();
}

bool EveryFrames::Execute() {
    bool running = !isCompleted_ && !isPaused_;
    if (running) {
        remainingFrame = duration - (TimerExtension::frameCount() - beginFrame);
        if (onExecute) onExecute();
    }
    bool restart = false;
    bool done = finishRepeatStep(running && remainingFrame <= 0, loops, isCompleted_, everyAction, onStop, stopWhen,
                                 restart);
    if (restart) beginFrame = TimerExtension::frameCount();
    return done;
}
