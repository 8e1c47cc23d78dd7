#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "app/timer/ITimer.h"
#include "app/timer/TimerExtension.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// What the timer kinds share: the hook setters (each returns the timer, for chaining), and
// Launch, Pause and Resume, which move the timer's starting mark so that a pause does not count.
// Marks are seconds (Mark = float; scaled game time, or real time when the time scale is
// ignored) or frames (Mark = int). ExecuteAction is what OnExecute takes: the seconds left or
// elapsed, or nothing.
template <class Timer, class Mark, class ExecuteAction>
class TimerBase : public ITimer, public std::enable_shared_from_this<Timer> {
public:
    std::shared_ptr<Timer> OnLaunch(Action fn) { return set(onLaunch, std::move(fn)); }
    std::shared_ptr<Timer> OnExecute(ExecuteAction fn) { return set(onExecute, std::move(fn)); }
    std::shared_ptr<Timer> OnPause(Action fn) { return set(onPause, std::move(fn)); }
    std::shared_ptr<Timer> OnResume(Action fn) { return set(onResume, std::move(fn)); }
    std::shared_ptr<Timer> OnStop(Action fn) { return set(onStop, std::move(fn)); }
    std::shared_ptr<Timer> StopWhen(Predicate fn) { return set(stopWhen, std::move(fn)); }

    bool IsCompleted() const override { return isCompleted_; }
    bool IsPaused() const override { return isPaused_; }

    // Marks the start, runs onLaunch, then starts the driver (whose first step runs at once).
    void Launch() override {
        begin_ = mark();
        if (onLaunch) onLaunch();
        TimerExtension::Begin(this->shared_from_this(), TimerExtension::hostOr(executer));
    }
    void Pause() override {
        isPaused_ = true;
        paused_ = mark();
        if (onPause) onPause();
    }
    void Resume() override {
        isPaused_ = false;
        begin_ += mark() - paused_;
        if (onResume) onResume();
    }
    // Only marks the timer completed; its next step ends it.
    void Stop() override { isCompleted_ = true; }

protected:
    explicit TimerBase(engine::Component* executer_, bool isIgnoreTimeScale_ = false)
        : isIgnoreTimeScale(isIgnoreTimeScale_), executer(executer_) {}

    Mark mark() const {
        if constexpr (std::is_same_v<Mark, int>) return TimerExtension::frameCount();
        else return TimerExtension::now(isIgnoreTimeScale);
    }

    Mark begin_{};
    Mark paused_{};
    bool isIgnoreTimeScale = false;
    engine::Ref<engine::Component> executer;
    Action onLaunch, onPause, onResume, onStop;
    ExecuteAction onExecute;
    Predicate stopWhen;
    bool isCompleted_ = false;
    bool isPaused_ = false;

private:
    template <class Field, class Fn>
    std::shared_ptr<Timer> set(Field& field, Fn fn) {
        field = std::move(fn);
        return std::static_pointer_cast<Timer>(this->shared_from_this());
    }
};
