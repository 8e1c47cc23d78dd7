#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A one-shot timer: onExecute(remaining) every step, then onFinish once the time has run out
// (or stopWhen turned true). Stop calls onStop at once and onFinish never comes.
class Countdown : public ITimer, public std::enable_shared_from_this<Countdown> {
public:
    explicit Countdown(float duration, bool isIgnoreTimeScale = false, engine::Component* executer = nullptr);

    std::shared_ptr<Countdown> OnLaunch(Action fn);
    std::shared_ptr<Countdown> OnExecute(FloatAction fn);
    std::shared_ptr<Countdown> OnPause(Action fn);
    std::shared_ptr<Countdown> OnResume(Action fn);
    std::shared_ptr<Countdown> OnStop(Action fn);
    std::shared_ptr<Countdown> OnFinish(Action fn);
    std::shared_ptr<Countdown> StopWhen(Predicate fn);

    bool IsCompleted() const override { return isCompleted_; }
    bool IsPaused() const override { return isPaused_; }
    bool isStop() const { return isStop_; }
    float RemainingTime() const { return remainingTime_; }

    void Launch() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool Execute() override;

private:
    float beginTime = 0.0f;
    float duration = 0.0f;
    float pausedTime = 0.0f;
    bool isIgnoreTimeScale = false;
    engine::Ref<engine::Component> executer;
    Action onLaunch, onPause, onResume, onStop, onFinish;
    FloatAction onExecute;
    Predicate stopWhen;
    float remainingTime_ = 0.0f;
    bool isCompleted_ = false;
    bool isStop_ = false;
    bool isPaused_ = false;
};
