#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "app/timer/TimerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A repeating timer counted in seconds: everyAction every `duration` seconds, `loops` times
// (0 or negative: until stopped). A period counts from the step that fired, so firings drift
// later by up to a frame each. Stop only marks it completed; onStop comes with the next step
// (the same step when stopped from its own callbacks).
class EverySeconds : public TimerBase<EverySeconds, float, ITimer::FloatAction> {
public:
    explicit EverySeconds(Action everyAction, float duration = 1.0f, bool isIgnoreTimeScale = false,
                          engine::Component* executer = nullptr, int loops = -1);

    int loopsLeft() const { return loops; }

    bool Execute() override;

private:
    float duration = 1.0f;
    float remainingTime = 0.0f;
    Action everyAction;
    int loops = -1;
};
