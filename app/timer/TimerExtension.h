#pragma once

#include <memory>

#include "app/timer/ITimer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The timer driver and the clock readings timers share.
class TimerExtension {
public:
    // Starts the driver of `timer` as a routine on `executer`: the first Execute runs now, then
    // once per frame (after the per-frame hooks, before the end-of-frame hooks) until it returns
    // true. A host that is deactivated or destroyed ends the driver silently; a callback that
    // throws ends it with an exception entry in the log.
    static void Begin(std::shared_ptr<ITimer> timer, engine::Component* executer);

    // The executer a timer runs on: its own while that object exists, else Game.timer.
    static engine::Component* hostOr(const engine::Ref<engine::Component>& executer);

    // Scaled game time, or real time since start-up when the time scale is to be ignored.
    static float now(bool isIgnoreTimeScale);
    static int frameCount();
};

// Clamps like the game always has: below the minimum gives the minimum, else above the maximum
// gives the maximum (so a negative range collapses to the minimum for values below it).
inline float clampTime(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
