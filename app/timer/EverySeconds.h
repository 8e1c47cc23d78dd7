#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A repeating timer counted in seconds: everyAction every `duration` seconds, `loops` times
// (0 or negative: until stopped). A period counts from the step that fired, so firings drift
// later by up to a frame each. Stop only marks it completed; onStop comes with the next step
// (the same step when stopped from its own callbacks).
class EverySeconds : public ITimer, public std::enable_shared_from_this<EverySeconds> {
public:
    explicit EverySeconds(Action everyAction, float duration = 1.0f, bool isIgnoreTimeScale = false,
                          engine::Component* executer = nullptr, int loops = -1);

    std::shared_ptr<EverySeconds> OnLaunch(Action fn);
    std::shared_ptr<EverySeconds> OnExecute(FloatAction fn);
    std::shared_ptr<EverySeconds> OnPause(Action fn);
    std::shared_ptr<EverySeconds> OnResume(Action fn);
    std::shared_ptr<EverySeconds> OnStop(Action fn);
    std::shared_ptr<EverySeconds> StopWhen(Predicate fn);

    bool IsCompleted() const override { return isCompleted_; }
    bool IsPaused() const override { return isPaused_; }
    int loopsLeft() const { return loops; }

    void Launch() override;
    void Pause() override;
    void Resume() override;
    void Stop() override { isCompleted_ = true; }
    bool Execute() override;

private:
    float beginTime = 0.0f;
    float duration = 1.0f;
    float pausedTime = 0.0f;
    float remainingTime = 0.0f;
    bool isIgnoreTimeScale = false;
    engine::Ref<engine::Component> executer;
    Action onLaunch, onPause, onResume, onStop, everyAction;
    FloatAction onExecute;
    Predicate stopWhen;
    int loops = -1;
    bool isCompleted_ = false;
    bool isPaused_ = false;
};
