#pragma once

#include <any>
#include <memory>
#include <vector>

#include "app/timer/ITimer.h"
#include "app/timer/TimerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Counts time upwards from its launch until stopped or until stopWhen turns true; onStop comes
// once, in the step that ends it.
class Clock : public TimerBase<Clock, float, ITimer::FloatAction> {
public:
    explicit Clock(bool isIgnoreTimeScale = false, engine::Component* executer = nullptr);

    float ElapsedTime() const { return elapsedTime_; }

    bool Execute() override;

protected:
    // Chronometer records its moments here, after onExecute.
    virtual void afterExecute() {}
    std::shared_ptr<ITimer> self() { return shared_from_this(); }

    float elapsedTime_ = 0.0f;
};

// A clock that also records moments: one in every running step in which shotWhen is true, and
// one whenever Shot is called.
class Chronometer : public Clock {
public:
    struct Record {
        std::any context;
        float time = 0.0f;
        Record(std::any context_, float time_) : context(std::move(context_)), time(time_) {}
    };

    explicit Chronometer(bool isIgnoreTimeScale = false, engine::Component* executer = nullptr)
        : Clock(isIgnoreTimeScale, executer) {}

    std::shared_ptr<Chronometer> ShotWhen(Predicate fn) {
        shotWhen = std::move(fn);
        return std::static_pointer_cast<Chronometer>(self());
    }
    void Shot(std::any context = {}) { records.emplace_back(std::move(context), elapsedTime_); }
    // A copy: callers cannot change the list through it.
    std::vector<Record> Records() const { return records; }

protected:
    void afterExecute() override {
        if (shotWhen && shotWhen()) Shot();
    }

private:
    Predicate shotWhen;
    std::vector<Record> records;
};

// Fires once, in the first frame in which the local clock shows exactly hour:minute:second.
class Alarm : public ITimer, public std::enable_shared_from_this<Alarm> {
public:
    Alarm(int hour, int minute, int second, Action callback, engine::Component* executer = nullptr);

    std::shared_ptr<Alarm> OnStop(Action fn) {
        onStop = std::move(fn);
        return shared_from_this();
    }

    bool IsCompleted() const override { return isCompleted_; }
    bool IsPaused() const override { return isPaused_; }

    void Launch() override;
    void Pause() override { isPaused_ = true; }
    void Resume() override { isPaused_ = false; }
    void Stop() override;
    bool Execute() override;

private:
    int hour = 0;
    int minute = 0;
    int second = 0;
    engine::Ref<engine::Component> executer;
    Action callback;
    Action onStop;
    bool isCompleted_ = false;
    bool isPaused_ = false;
};
