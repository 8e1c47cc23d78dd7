/*
 * Converts durations to seconds and to padded text, and local calendar times to epoch
 * milliseconds. The formatters cut the value to a whole number first and then split it with
 * integer division and remainder, so fields are truncated, not rounded.
 */
#include "app/timer/TimeUtility.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace {

// width is a minimum: 5 at width 2 gives 05, while 125 keeps all three digits.
std::string digits(long long v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    return buf;
}

}  // namespace

float TimeUtility::Convert2Seconds(float v, TimeUnit timeUnit) {
    switch (timeUnit) {
        case TimeUnit::Millsecond: return v * 0.001f;
        case TimeUnit::Second: return v;
        case TimeUnit::Minute: return v * 60.0f;
        case TimeUnit::Hour: return v * 3600.0f;
        case TimeUnit::Day: return v * 3600.0f * 24.0f;
    }
    // Reached only by a value outside the enumerators, which passes v through unchanged.
    return v;
}

double TimeUtility::GetTimestamp(const std::tm& localDateTime, double fractionMs) {
    // The device clock's zone, as every other local date of the game reads it (a test's clock
    // may stand in a zone that is not the system's).
    std::int64_t seconds = engine::Engine::instance().time().fromLocalTime(localDateTime);
    return static_cast<double>(seconds) * 1000.0 + fractionMs;
}

std::string TimeUtility::ToStandardTimeFormat(float seconds) {
    // 3725.9 becomes 3725, then 01:02:05.
    long long s = static_cast<long long>(seconds);
    return digits(s / 3600, 2) + ":" + digits((s % 3600) / 60, 2) + ":" + digits(s % 60, 2);
}

std::string TimeUtility::ToMSTimeFormat(float seconds) {
    // Hours stay in the minutes field: 3725 gives 62:05.
    long long s = static_cast<long long>(seconds);
    return digits(s / 60, 2) + ":" + digits(s % 60, 2);
}

std::string TimeUtility::ToHMSFTimeFormat(float seconds) {
    float product = seconds * 1000.0f;
    // 3725.5 becomes 3725500 ms, then 01:02:05:500.
    long long m = static_cast<long long>(product);
    return digits(m / 3600000, 2) + ":" + digits((m % 3600000) / 60000, 2) + ":" + digits((m % 60000) / 1000, 2) +
           ":" + digits(m % 1000, 3);
}

std::string TimeUtility::ToMSFTimeFormat(float seconds) {
    float product = seconds * 1000.0f;
    // The remainder drops the hours: 3725500 leaves 125500, so 02:05:500.
    long long m = static_cast<long long>(product) % 3600000;
    return digits(m / 60000, 2) + ":" + digits((m % 60000) / 1000, 2) + ":" + digits(m % 1000, 3);
}
