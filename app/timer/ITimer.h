#pragma once

#include <functional>

// The interface of every timer kind. A timer is made by a TimerComponent factory, given its
// callbacks by chained setters and started with Launch; a driver then calls Execute once per
// frame until it returns true. Launch makes the first Execute call at once, inside Launch.
class ITimer {
public:
    using Action = std::function<void()>;
    using FloatAction = std::function<void(float)>;
    using Predicate = std::function<bool()>;

    virtual ~ITimer() = default;

    virtual bool IsCompleted() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Launch() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    // One step; true when the timer has finished and its driver ends.
    virtual bool Execute() = 0;
};
