#pragma once

#include <ctime>
#include <string>

enum class TimeUnit { Millsecond = 0, Second = 1, Minute = 2, Hour = 3, Day = 4 };

// Time conversions and duration formats ("01:02:03" and friends).
class TimeUtility {
public:
    static float Convert2Seconds(float v, TimeUnit timeUnit);
    // Milliseconds since 1970-01-01 00:00 UTC of a local calendar time of the device clock's zone.
    static double GetTimestamp(const std::tm& localDateTime, double fractionMs = 0.0);
    static std::string ToStandardTimeFormat(float seconds);  // HH:MM:SS, hours not capped
    static std::string ToMSTimeFormat(float seconds);        // MM:SS, minutes not capped
    static std::string ToHMSFTimeFormat(float seconds);      // HH:MM:SS:mmm
    static std::string ToMSFTimeFormat(float seconds);       // MM:SS:mmm, whole hours dropped
};
