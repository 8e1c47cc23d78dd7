#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "app/timer/TimerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A one-shot timer: onExecute(remaining) every step, then onFinish once the time has run out
// (or stopWhen turned true). Stop calls onStop at once and onFinish never comes.
class Countdown : public TimerBase<Countdown, float, ITimer::FloatAction> {
public:
    explicit Countdown(float duration, bool isIgnoreTimeScale = false, engine::Component* executer = nullptr);

    std::shared_ptr<Countdown> OnFinish(Action fn);

    bool isStop() const { return isStop_; }
    float RemainingTime() const { return remainingTime_; }

    void Stop() override;
    bool Execute() override;

private:
    float duration = 0.0f;
    Action onFinish;
    float remainingTime_ = 0.0f;
    bool isStop_ = false;
};
