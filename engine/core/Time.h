#pragma once

#include <cstdint>
#include <ctime>

#include "engine/core/Clock.h"

namespace engine {

// The game's clocks as one frame sees them. Scaled time stands still at time scale 0; unscaled
// time (UI animations, the scene curtain) does not. Values are fixed for the frame, except
// realSinceStartup(), which reads the clock at the moment of the call.
class Time {
public:
    explicit Time(Clock& clock) : clock_(&clock) {}

    float time() const { return static_cast<float>(time_); }
    // The frame's scaled delta; inside a physics step, the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    double realSinceStartup() const { return clock_->realSeconds(); }
    std::int64_t monotonicMs() const { return clock_->monotonicMs(); }
    std::int64_t wallMs() const { return clock_->wallMs(); }
    std::int64_t wallSeconds() const { return clock_->wallMs() / 1000; }
    std::tm localTime(std::int64_t unixSeconds) const { return clock_->localTime(unixSeconds); }
    std::int64_t fromLocalTime(const std::tm& local) const { return clock_->fromLocalTime(local); }

    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    Clock& clock() { return *clock_; }
    void setClock(Clock& clock) { clock_ = &clock; }

private:
    friend class Engine;

    void beginFrame(float unscaledDelta) {
        unscaledDeltaTime_ = unscaledDelta;
        deltaTime_ = unscaledDelta * timeScale_;
        unscaledTime_ += unscaledDelta;
        time_ += deltaTime_;
        ++frameCount_;
    }

    Clock* clock_;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    double unscaledTime_ = 0.0;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace engine
