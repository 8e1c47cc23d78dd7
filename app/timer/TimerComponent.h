/*
 * Hands out timers as shared pointers, so that setters can be chained before Launch. Once
 * launched, the host's routine holds a share too, so the caller may drop its pointer unless it
 * wants to pause or stop the timer later. A host that goes away ends the steps of its timers, so
 * pass the object whose life should bound the timer.
 */
#pragma once

#include <memory>

#include "app/timer/Clock.h"
#include "app/timer/Countdown.h"
#include "app/timer/EveryFrames.h"
#include "app/timer/EverySeconds.h"
#include "engine/core/Component.h"

// The component on the root object that hosts every timer driver of the game (Game.timer).
// Each factory exists twice: with this component as the host, and with an explicit host first.
// None launches the timer.
class TimerComponent : public engine::Component {
public:
    std::string_view typeName() const override { return "TimerComponent"; }

    // Seconds of scaled game time, or of real time when isIgnoreTimeScale is true.
    std::shared_ptr<::Countdown> Countdown(float duration, bool isIgnoreTimeScale = false);
    std::shared_ptr<::Countdown> Countdown(engine::Component* executer, float duration, bool isIgnoreTimeScale = false);

    // The period is fixed at one second; loops of 3 fires three times, 0 or below goes on until
    // stopped.
    std::shared_ptr<::EverySeconds> EverySecond(ITimer::Action everyAction, bool isIgnoreTimeScale = false, int loops = -1);
    std::shared_ptr<::EverySeconds> EverySecond(engine::Component* executer, ITimer::Action everyAction,
                                                bool isIgnoreTimeScale = false, int loops = -1);
    std::shared_ptr<::EverySeconds> EverySeconds(float seconds, ITimer::Action everyAction, bool isIgnoreTimeScale = false,
                                                 int loops = -1);
    std::shared_ptr<::EverySeconds> EverySeconds(engine::Component* executer, float seconds, ITimer::Action everyAction,
                                                 bool isIgnoreTimeScale = false, int loops = -1);

    std::shared_ptr<::EveryFrames> EveryFrame(ITimer::Action everyAction, int loops = -1);
    std::shared_ptr<::EveryFrames> EveryFrame(engine::Component* executer, ITimer::Action everyAction, int loops = -1);
    // The period is in frames, so there is no time-scale switch.
    std::shared_ptr<::EveryFrames> EveryFrames(int frameCount, ITimer::Action everyAction, int loops = -1);
    std::shared_ptr<::EveryFrames> EveryFrames(engine::Component* executer, int frameCount, ITimer::Action everyAction,
                                               int loops = -1);
    // Fires in the frame after Launch, not inside it.
    std::shared_ptr<::EveryFrames> NextFrame(ITimer::Action callback);
    std::shared_ptr<::EveryFrames> NextFrame(engine::Component* executer, ITimer::Action callback);

    std::shared_ptr<::Clock> Clock(bool isIgnoreTimeScale = false);
    // A lone pointer argument selects this overload rather than the bool one, because C++ ranks a
    // conversion to bool below a pointer conversion.
    std::shared_ptr<::Clock> Clock(engine::Component* executer, bool isIgnoreTimeScale = false);
    std::shared_ptr<::Chronometer> Chronometer(bool isIgnoreTimeScale = false);
    std::shared_ptr<::Chronometer> Chronometer(engine::Component* executer, bool isIgnoreTimeScale = false);
    // hour runs from 0 to 23, as in std::tm.
    std::shared_ptr<::Alarm> Alarm(int hour, int minute, int second, ITimer::Action callback);
    std::shared_ptr<::Alarm> Alarm(engine::Component* executer, int hour, int minute, int second, ITimer::Action callback);
};
