/*
 * Converts between date-times, Unix counts, yyyymmdd numbers, date texts and week numbers. A
 * DateTime carries no zone, so local and UTC values share one type and the caller must know which
 * it holds. Input out of range is met in three ways: Unix counts are clamped, ParseIntDate throws,
 * and ParseDateString returns 0.
 */
#include "Source/Utils/DateTimeUtils.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Time/DeviceClock.h"
#include "Source/Utils/NetworkTimeHelper.h"

namespace game {

namespace {

using namespace std::chrono;

// The whole range of a DateTime in the unit asked for.
template <class Unit>
DateTime FromUnixCount(int64_t count, const char* what) {
    constexpr int64_t ticksPerUnit = duration_cast<TimeSpan>(Unit(1)).count();
    // The count is checked before it is converted, as the multiplication into ticks could
    // overflow. With nanosecond ticks the limit for seconds is 9223372036 either side of the
    // epoch.
    constexpr int64_t maxCount = std::numeric_limits<TimeSpan::rep>::max() / ticksPerUnit;
    if (count > maxCount || count < -maxCount) {
        engine::Log::Warning(fmt::format("{} {} is out of the date range; clamped", what, count));
        count = count > 0 ? maxCount : -maxCount;
    }
    return DateTimeUtils::UnixStartDate + duration_cast<TimeSpan>(Unit(count));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects checked digits, as any other character would be added in as a number. At most four are
// passed, far from overflow.
int Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int64_t DateTimeUtils::TotalSeconds(DateTime time) {
    // Half a second before the epoch gives 0, not -1.
    return duration_cast<seconds>(time.time_since_epoch()).count();
}

int64_t DateTimeUtils::GetCurrentTime() {
    return TotalSeconds(engine::DeviceClock::UtcNow());
}

DateTime DateTimeUtils::GetCurrentDateTime() {
    return engine::DeviceClock::UtcNow();
}

int64_t DateTimeUtils::GetCurrentTimeInMs() {
    return duration_cast<milliseconds>(engine::DeviceClock::UtcNow().time_since_epoch()).count();
}

double DateTimeUtils::GetCurrentTimeDouble() {
    return duration<double>(engine::DeviceClock::UtcNow().time_since_epoch()).count();
}

DateTime DateTimeUtils::UnixTimeToDateTime(int64_t unixTime) {
    return FromUnixCount<seconds>(unixTime, "Unix time");
}

DateTime DateTimeUtils::UnixTimeMsToDateTime(int64_t unixTimeMs) {
    return FromUnixCount<milliseconds>(unixTimeMs, "Unix time in ms");
}

int64_t DateTimeUtils::DateTimeToUnixTime(DateTime time) {
    return duration_cast<seconds>(time - UnixStartDate).count();
}

bool DateTimeUtils::IsTimeOfDay(TimeOfDay timeOfDay) {
    DateTime local = engine::DeviceClock::LocalNow();
    // Flooring to the day gives the midnight before, also for dates ahead of 1970, so the hour is
    // 0 to 23 and falls in exactly one of the four ranges.
    const int64_t hour = duration_cast<hours>(local - floor<days>(local)).count();
    switch (timeOfDay) {
        case TimeOfDay::Day:
            return hour >= 12 && hour <= 17;
        case TimeOfDay::Night:
            return hour >= 0 && hour <= 5;
        case TimeOfDay::Morning:
            return hour >= 6 && hour <= 11;
        case TimeOfDay::Evening:
            return hour >= 18 && hour <= 23;
    }
    return false;
}

DateTime DateTimeUtils::ParseIntDate(int date) {
    if (date == 0) {
        return UnixStartDate;
    }
    // 20240315 splits into 2024, then 202403 - 202400 = 3, then 15.
    const int y = date / 10000;
    const int m = date / 100 - y * 100;
    const int d = date % 100;
    // The plain ranges come first because the calendar types hold only small numbers; ok() then
    // refuses days that a month lacks, such as 20230229. Negative input fails on the year.
    if (y < DateTimeUtils::MinYear || y > DateTimeUtils::MaxYear || m < 1 || m > 12 || d < 1 || d > 31 ||
        !year_month_day{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))}.ok()) {
        throw std::invalid_argument(fmt::format("Not a date (yyyymmdd): {}", date));
    }
    return sys_days(year_month_day{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))});
}

int64_t DateTimeUtils::ParseDateString(std::string_view value) {
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') {
        return 0;
    }
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(value[i])) {
            return 0;
        }
    }
    const int y = Digits(value.substr(0, 4));
    const unsigned m = static_cast<unsigned>(Digits(value.substr(5, 2)));
    const unsigned d = static_cast<unsigned>(Digits(value.substr(8, 2)));
    const year_month_day ymd{year(y), month(m), day(d)};
    // "1970-01-01" is valid and gives 0 as well, so 0 alone does not tell a caller that parsing
    // failed.
    if (y < MinYear || y > MaxYear || !ymd.ok()) {
        return 0;
    }
    return DateTimeToUnixTime(sys_days(ymd));
}

DateTime DateTimeUtils::StartOfWeek(DateTime time, weekday startOfWeek) {
    const sys_days midnight = floor<days>(time);
    // Adding 7 keeps the unsigned difference from wrapping below zero. For weeks from Monday (1),
    // a Wednesday (3) goes back 2 days and a Sunday (0) goes back 6.
    const unsigned back = (weekday(midnight).c_encoding() + 7 - startOfWeek.c_encoding()) % 7;
    return midnight - days(back);
}

int DateTimeUtils::GetWeekRotationNumber(DateTime time, DateTime startRotationDate, int rotationLength) {
    constexpr int64_t week = 7 * 24 * 3600;
    const int64_t elapsed = duration_cast<seconds>(time - startRotationDate).count();
    // Floor division, so that times before the start count down from week 0.
    int64_t number = elapsed / week - ((elapsed % week != 0 && elapsed < 0) ? 1 : 0) + 1;
    // A length of 0 must skip the remainder, which is undefined for it.
    const int64_t r = rotationLength == 0 ? number : number % rotationLength;
    // The last week of a round leaves 0 and is written as the length. With a length of 4, day 21
    // after the start is week 4, and day 28 is number 5, which reads 1.
    return static_cast<int>(r == 0 ? rotationLength : r);
}

int DateTimeUtils::GetNumberOfWeek() {
    return WeekOfYear(NetworkTimeHelper::GetLocalTime(false));
}

int DateTimeUtils::WeekOfYear(DateTime time) {
    const sys_days today = floor<days>(time);
    const year_month_day ymd{today};
    const sys_days firstOfYear{ymd.year() / January / 1};
    const int64_t dayOfYear = (today - firstOfYear).count();
    const int64_t firstWeekday = weekday(firstOfYear).c_encoding();
    // Adding the weekday of 1 January moves the week breaks to Sundays. 2024 began on a Monday
    // (1): Saturday 6 January gives (5 + 1) / 7 + 1 = 1, and Sunday the 7th gives 2.
    return static_cast<int>((dayOfYear + firstWeekday) / 7 + 1);
}

DateTime DateTimeUtils::GetLocalDateTime(DateTime time, bool isLocalTime) {
    // The flag is all that prevents a second shift, since a moved value looks like any other.
    if (isLocalTime) {
        return time;
    }
    return time + engine::DeviceClock::ZoneOffset();
}

std::string DateTimeUtils::GetLocalizedDayTimespan(int) {
    return {};
}

int64_t DateTimeUtils::UnixTimeToLocalUnixTime(int64_t value, bool isLocalTime) {
    // The result counts local wall-clock seconds, no longer the real instant: with a zone two
    // hours ahead, 0 becomes 7200.
    return DateTimeToUnixTime(GetLocalDateTime(UnixTimeToDateTime(value), isLocalTime));
}

}  // namespace game
