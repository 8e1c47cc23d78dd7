#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The sources of real time the engine reads. Tests replace them with a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the engine started; advances within a frame.
    virtual double realSeconds() = 0;
    // A monotonic millisecond count (repeat-hit windows, sound de-duplication).
    virtual std::int64_t monotonicMs() = 0;
    // Wall clock, Unix milliseconds (UTC).
    virtual std::int64_t wallMs() = 0;
    // The local calendar time of a Unix second, with the offset in force at that instant.
    virtual std::tm localTime(std::int64_t unixSeconds) = 0;
    // The Unix second of a local calendar time in the same zone (tm_isdst is not read: the
    // offset in force at that time applies).
    virtual std::int64_t fromLocalTime(const std::tm& local) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double realSeconds() override;
    std::int64_t monotonicMs() override;
    std::int64_t wallMs() override;
    std::tm localTime(std::int64_t unixSeconds) override;
    std::int64_t fromLocalTime(const std::tm& local) override;

private:
    std::int64_t startNs_;
};

// Every reading is set by hand. Time zone: a fixed offset from UTC in seconds.
class ManualClock final : public Clock {
public:
    double real = 0.0;
    std::int64_t monotonic = 0;
    std::int64_t wall = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
    int utcOffsetSeconds = 8 * 3600;

    double realSeconds() override { return real; }
    std::int64_t monotonicMs() override { return monotonic; }
    std::int64_t wallMs() override { return wall; }
    std::tm localTime(std::int64_t unixSeconds) override;
    std::int64_t fromLocalTime(const std::tm& local) override;

    // Moves every reading forward together.
    void advance(double seconds);
};

}  // namespace engine
