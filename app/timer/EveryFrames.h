#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "app/timer/TimerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A repeating timer counted in frames (the time scale does not matter): everyAction every
// `duration` frames, the first time `duration` frames after the launch frame, `loops` times
// (0 or negative: until stopped). Stop works as for EverySeconds.
class EveryFrames : public TimerBase<EveryFrames, int, ITimer::Action> {
public:
    explicit EveryFrames(Action everyAction, int duration = 1, engine::Component* executer = nullptr, int loops = -1);

    bool Execute() override;

private:
    int duration = 1;
    int remainingFrame = 0;
    Action everyAction;
    int loops = -1;
};
