/*
 * Builds the timers through chained overloads: the one without a host passes this component as the
 * host, and the one with a host leads to the constructor. Shorthands such as EverySecond and
 * NextFrame only fill in a period or a loop count. Nothing is started here: the host is kept in
 * the timer and looked up by hostOr when Launch runs. The leading :: names the timer classes,
 * since inside TimerComponent the bare names mean the factory methods.
 */
#include "app/timer/TimerComponent.h"

std::shared_ptr<::Countdown> TimerComponent::Countdown(float d, bool ignore) { return Countdown(this, d, ignore); }
std::shared_ptr<::Countdown> TimerComponent::Countdown(engine::Component* executer, float d, bool ignore) {
    // A null executer is accepted: hostOr then turns to Game::timer at launch.
    return std::make_shared<::Countdown>(d, ignore, executer);
}

std::shared_ptr<::EverySeconds> TimerComponent::EverySecond(ITimer::Action a, bool ignore, int loops) {
    return EverySeconds(this, 1.0f, std::move(a), ignore, loops);
}
std::shared_ptr<::EverySeconds> TimerComponent::EverySecond(engine::Component* executer, ITimer::Action a, bool ignore,
                                                            int loops) {
    return EverySeconds(executer, 1.0f, std::move(a), ignore, loops);
}
std::shared_ptr<::EverySeconds> TimerComponent::EverySeconds(float s, ITimer::Action a, bool ignore, int loops) {
    return EverySeconds(this, s, std::move(a), ignore, loops);
}
std::shared_ptr<::EverySeconds> TimerComponent::EverySeconds(engine::Component* executer, float s, ITimer::Action a,
                                                             bool ignore, int loops) {
    // The constructor takes the action before the period, the reverse of the factory's order.
    return std::make_shared<::EverySeconds>(std::move(a), s, ignore, executer, loops);
}

std::shared_ptr<::EveryFrames> TimerComponent::EveryFrame(ITimer::Action a, int loops) {
    return EveryFrames(this, 1, std::move(a), loops);
}
std::shared_ptr<::EveryFrames> TimerComponent::EveryFrame(engine::Component* executer, ITimer::Action a, int loops) {
    return EveryFrames(executer, 1, std::move(a), loops);
}
std::shared_ptr<::EveryFrames> TimerComponent::EveryFrames(int n, ITimer::Action a, int loops) {
    return EveryFrames(this, n, std::move(a), loops);
}
std::shared_ptr<::EveryFrames> TimerComponent::EveryFrames(engine::Component* executer, int n, ITimer::Action a,
                                                           int loops) {
    return std::make_shared<::EveryFrames>(std::move(a), n, executer, loops);
}
std::shared_ptr<::EveryFrames> TimerComponent::NextFrame(ITimer::Action cb) { return NextFrame(this, std::move(cb)); }
std::shared_ptr<::EveryFrames> TimerComponent::NextFrame(engine::Component* executer, ITimer::Action cb) {
    // A period of 1 with 1 loop: the step inside Launch still has one frame left, the next frame
    // fires, and finishRepeatStep ends the timer because loops was 1.
    return EveryFrames(executer, 1, std::move(cb), 1);
}

std::shared_ptr<::Clock> TimerComponent::Clock(bool ignore) { return Clock(this, ignore); }
std::shared_ptr<::Clock> TimerComponent::Clock(engine::Component* executer, bool ignore) {
    return std::make_shared<::Clock>(ignore, executer);
}
std::shared_ptr<::Chronometer> TimerComponent::Chronometer(bool ignore) { return Chronometer(this, ignore); }
std::shared_ptr<::Chronometer> TimerComponent::Chronometer(engine::Component* executer, bool ignore) {
    return std::make_shared<::Chronometer>(ignore, executer);
}
std::shared_ptr<::Alarm> TimerComponent::Alarm(int h, int m, int s, ITimer::Action cb) { return Alarm(this, h, m, s, std::move(cb)); }
std::shared_ptr<::Alarm> TimerComponent::Alarm(engine::Component* executer, int h, int m, int s, ITimer::Action cb) {
    // The three numbers are stored as given; Alarm tests them for equality with the local hour,
    // minute and second.
    return std::make_shared<::Alarm>(h, m, s, std::move(cb), executer);
}
