#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Source/Utils/DateTime.h"
#include "Source/Utils/TimeOfDay.h"

namespace game {

// Conversions between date-times and Unix times, dates and weeks. Unix times are 64-bit everywhere, so
// nothing fails in 2038; where a stored format keeps one, it keeps these same numbers.
class DateTimeUtils {
public:
    // 1970-01-01 00:00:00, no time zone attached.
    static constexpr DateTime UnixStartDate{};
    // The whole years a DateTime holds; dates outside them do not parse.
    static constexpr int MinYear = 1678;
    static constexpr int MaxYear = 2261;

    // Whole seconds since 1970-01-01 00:00:00, truncated toward zero.
    static int64_t TotalSeconds(DateTime time);
    // The device's UTC time as whole Unix seconds.
    static int64_t GetCurrentTime();
    static DateTime GetCurrentDateTime();
    static int64_t GetCurrentTimeInMs();
    static double GetCurrentTimeDouble();

    // Values beyond what a DateTime holds are clamped to its range, with a warning.
    static DateTime UnixTimeToDateTime(int64_t unixTime);
    static DateTime UnixTimeMsToDateTime(int64_t unixTimeMs);
    // Whole seconds since UnixStartDate, truncated toward zero; the value's zone is not looked at.
    static int64_t DateTimeToUnixTime(DateTime time);

    // By the hour of the device's local time; false for a value outside the enumeration.
    static bool IsTimeOfDay(TimeOfDay timeOfDay);

    // yyyymmdd; 0 gives the Unix epoch. An impossible date (or one outside the years above) throws
    // std::invalid_argument.
    static DateTime ParseIntDate(int date);
    // Exactly "yyyy-MM-dd" (ASCII digits, no spaces) as Unix seconds; 0 when it does not parse.
    static int64_t ParseDateString(std::string_view value);

    // Midnight of the latest startOfWeek on or before the time's date.
    static DateTime StartOfWeek(DateTime time, std::chrono::weekday startOfWeek);
    // Weeks since the start, numbered 1 to rotationLength and round again (a length of 0 does not wrap).
    static int GetWeekRotationNumber(DateTime time, DateTime startRotationDate, int rotationLength);
    // The week of the year of the trusted local time.
    static int GetNumberOfWeek();
    // Week 1 holds 1 January and weeks begin on Sunday.
    static int WeekOfYear(DateTime time);

    // The time itself when it is local already, else the UTC time moved to the device's zone.
    static DateTime GetLocalDateTime(DateTime time, bool isLocalTime);
    static std::string GetLocalizedDayTimespan(int days);
    static int64_t UnixTimeToLocalUnixTime(int64_t value, bool isLocalTime);
};

}  // namespace game
