#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A repeating timer counted in frames (the time scale does not matter): everyAction every
// `duration` frames, the first time `duration` frames after the launch frame, `loops` times
// (0 or negative: until stopped). Stop works as for EverySeconds.
class EveryFrames : public ITimer, public std::enable_shared_from_this<EveryFrames> {
public:
    explicit EveryFrames(Action everyAction, int duration = 1, engine::Component* executer = nullptr, int loops = -1);

    std::shared_ptr<EveryFrames> OnLaunch(Action fn);
    std::shared_ptr<EveryFrames> OnExecute(Action fn);
    std::shared_ptr<EveryFrames> OnPause(Action fn);
    std::shared_ptr<EveryFrames> OnResume(Action fn);
    std::shared_ptr<EveryFrames> OnStop(Action fn);
    std::shared_ptr<EveryFrames> StopWhen(Predicate fn);

    bool IsCompleted() const override { return isCompleted_; }
    bool IsPaused() const override { return isPaused_; }

    void Launch() override;
    void Pause() override;
    void Resume() override;
    void Stop() override { isCompleted_ = true; }
    bool Execute() override;

private:
    int beginFrame = 0;
    int duration = 1;
    int pausedFrame = 0;
    int remainingFrame = 0;
    engine::Ref<engine::Component> executer;
    Action onLaunch, onExecute, onPause, onResume, onStop, everyAction;
    Predicate stopWhen;
    int loops = -1;
    bool isCompleted_ = false;
    bool isPaused_ = false;
};
