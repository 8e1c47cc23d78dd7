/*
 * Reads time from the system, or from values set by hand. SystemClock takes elapsed time from the
 * steady clock, which changes to the system time do not move, and dates from the system clock.
 * realSeconds counts from construction, while monotonicMs keeps the steady clock's own origin, so
 * only its differences mean anything.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

double SystemClock::realSeconds() { return static_cast<double>(steadyNs() - startNs_) / 1e9; }

std::int64_t SystemClock::monotonicMs() { return steadyNs() / 1'000'000; }

std::int64_t SystemClock::wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::tm SystemClock::localTime(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::int64_t SystemClock::fromLocalTime(const std::tm& local) {
    std::tm copy = local;
    // Makes mktime work out daylight saving itself, whatever the caller left in the field.
    copy.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&copy));
}

std::int64_t ManualClock::fromLocalTime(const std::tm& local) {
    std::tm copy = local;
    // Reads the fields as UTC, then removes the offset: 08:00 at +28800 becomes 00:00 UTC.
    return static_cast<std::int64_t>(timegm(&copy)) - utcOffsetSeconds;
}

std::tm ManualClock::localTime(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds + utcOffsetSeconds);
    std::tm out{};
    gmtime_r(&t, &out);
    out.tm_gmtoff = utcOffsetSeconds;
    return out;
}

void ManualClock::advance(double seconds) {
    real += seconds;
    // Rounded once, so both counts move by the same amount: 0.0166 s adds 17 ms to each.
    auto ms = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    monotonic += ms;
    wall += ms;
}

}  // namespace engine
