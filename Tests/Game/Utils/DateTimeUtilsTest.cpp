/*
 * Checks conversions between dates and Unix times, date parsing, week arithmetic and the parts of
 * the day. Pure conversions are given fixed dates, while everything that reads the present goes
 * through a fake device clock that the fixture installs and each test sets to the moment and zone
 * it needs. Many cases lie past January 2038, where a signed 32-bit count of seconds runs out.
 */
#include "Source/Utils/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "Engine/Time/DeviceClock.h"
#include "Source/Utils/NetworkTimeHelper.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using namespace std::chrono;

// Builds a UTC time and does not check the fields, so callers must pass a real date. Hours,
// minutes and seconds are simply added to midnight.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return sys_days{year(y) / month(m) / day(d)} + hours(h) + minutes(min) + seconds(s);
}

class DateTimeUtilsTest : public zktest::StaticsTest {
protected:
    // Clock is declared further down but is initialised before this body runs, so a live object is
    // installed. The fixture keeps its own pointer to it, through which the tests later move the
    // time.
    DateTimeUtilsTest() { engine::DeviceClock::Set(Clock); }
    std::shared_ptr<engine::FakeDeviceClock> Clock = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(DateTimeUtilsTest, UnixTimesKeepSixtyFourBitsPast2038) {
    struct Case {
        int64_t unix;
        DateTime time;
    };
    const Case cases[] = {
        {0, At(1970, 1, 1)},
        {-1, At(1969, 12, 31, 23, 59, 59)},
        {INT32_MAX, At(2038, 1, 19, 3, 14, 7)},
        {int64_t{INT32_MAX} + 1, At(2038, 1, 19, 3, 14, 8)},
        {4102444800, At(2100, 1, 1)},
        {int64_t{UINT32_MAX} + 1, At(2106, 2, 7, 6, 28, 16)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::UnixTimeToDateTime(c.unix), c.time) << c.unix;
        EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(c.time), c.unix) << c.unix;
        EXPECT_EQ(DateTimeUtils::TotalSeconds(c.time), c.unix) << c.unix;
        // For -1 the argument is -750 ms, which must read as 23:59:59.250 on the last day of 1969.
        EXPECT_EQ(DateTimeUtils::UnixTimeMsToDateTime(c.unix * 1000 + 250), c.time + milliseconds(250));
    }

    // The half second shows how the getters differ: whole seconds drop it, while milliseconds, the
    // double and the date keep it.
    Clock->SetUtcNow(At(2040, 1, 1) + milliseconds(1500));
    EXPECT_EQ(DateTimeUtils::GetCurrentTime(), 2208988801);
    EXPECT_EQ(DateTimeUtils::GetCurrentTimeInMs(), 2208988801500);
    EXPECT_DOUBLE_EQ(DateTimeUtils::GetCurrentTimeDouble(), 2208988801.5);
    EXPECT_EQ(DateTimeUtils::GetCurrentDateTime(), At(2040, 1, 1) + milliseconds(1500));
}

TEST_F(DateTimeUtilsTest, WholeSecondsAreTruncatedTowardZero) {
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(1970, 1, 1) + milliseconds(1999)), 1);
    // -1.5 s becomes -1; rounding down would give -2.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(1970, 1, 1) - milliseconds(1500)), -1);
}

TEST_F(DateTimeUtilsTest, AUnixTimeBeyondTheDateRangeIsClampedWithAWarning) {
    engine::LogCapture logs;
    // INT64_MAX seconds do not fit a finer 64-bit time unit, so a plain conversion would overflow.
    const DateTime far = DateTimeUtils::UnixTimeToDateTime(INT64_MAX);
    EXPECT_GT(far, At(2262, 1, 1));
    EXPECT_LT(DateTimeUtils::UnixTimeToDateTime(INT64_MIN), At(1678, 1, 1));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "out of the date range"));
}

// The digits split as year * 10000 + month * 100 + day, so 20240229 is 2024, 2 and 29. Zero is a
// special case that gives the epoch, while other numbers that form no accepted date throw.
TEST_F(DateTimeUtilsTest, ParseIntDateReadsYyyymmddAndRefusesImpossibleDates) {
    EXPECT_EQ(DateTimeUtils::ParseIntDate(20240229), At(2024, 2, 29));
    EXPECT_EQ(DateTimeUtils::ParseIntDate(0), At(1970, 1, 1));
    EXPECT_EQ(DateTimeUtils::ParseIntDate(20380120), At(2038, 1, 20));
    EXPECT_EQ(DateTimeUtils::ParseIntDate(19991231), At(1999, 12, 31));
    // 10101 would be 1 January of year 1 and 99991231 the last day of 9999. Both are calendar
    // dates, yet they are refused too.
    for (int bad : {20230229, 20241301, 20240001, 20240100, 20240132, -20240101, 99991231, 10101, 12}) {
        EXPECT_THROW(DateTimeUtils::ParseIntDate(bad), std::invalid_argument) << bad;
    }
}

// A refused text gives 0, the same result as 1970-01-01, so a caller cannot tell the two apart by
// the number. "+024-02-29" has the right length and would pass a lenient number reader, which is
// why every position must be checked.
TEST_F(DateTimeUtilsTest, ParseDateStringTakesOnlyTheExactPattern) {
    struct Case {
        const char* text;
        int64_t expected;
    };
    const Case cases[] = {
        {"2024-02-29", 1709164800},
        {"2040-01-01", 2208988800},
        {"1970-01-01", 0},
        {"2024-2-29", 0},
        {"2024-02-30", 0},
        {"2023-02-29", 0},
        {"2024-13-01", 0},
        {" 2024-02-29", 0},
        {"2024-02-29 ", 0},
        {"2024/02/29", 0},
        {"24-02-29", 0},
        {"+024-02-29", 0},
        {"2024-02-29T00", 0},
        {"", 0},
        {"abcd-ef-gh", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::ParseDateString(c.text), c.expected) << c.text;
    }
}

// A time already on the start day stays on that date and only loses its hours. Sunday the 14th
// with weeks from Monday goes back six days to the 8th, not forward to the 15th.
TEST_F(DateTimeUtilsTest, StartOfWeekIsTheLatestSuchDayAtMidnight) {
    struct Case {
        DateTime time;
        weekday start;
        DateTime expected;
    };
    // 2024-01-15 is a Monday.
    const Case cases[] = {
        {At(2024, 1, 15, 10, 30), Monday, At(2024, 1, 15)},
        {At(2024, 1, 15, 10, 30), Sunday, At(2024, 1, 14)},
        {At(2024, 1, 14, 23, 59), Monday, At(2024, 1, 8)},
        {At(2024, 1, 20, 0, 0), Saturday, At(2024, 1, 20)},
        {At(2024, 1, 20, 0, 0), Sunday, At(2024, 1, 14)},
        {At(2038, 1, 21, 12), Tuesday, At(2038, 1, 19)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::StartOfWeek(c.time, c.start), c.expected);
    }
}

TEST_F(DateTimeUtilsTest, WeekRotationNumbersCountFromOne) {
    const DateTime start = At(2024, 1, 1);
    struct Case {
        TimeSpan since;
        int rotation;
        int expected;
    };
    // The number is the count of whole weeks, modulo the rotation, plus one: 49 days are 7 weeks,
    // 7 % 4 = 3, giving 4. A rotation of 0 means no wrapping, so 70 days give 11. One second
    // before the start belongs to week -1, which wraps to the last number, 4; truncating toward
    // zero would give 1.
    const Case cases[] = {
        {days(7), 3, 2},     {days(6) + hours(23), 3, 1},
        {seconds(0), 3, 1},  {days(14), 3, 3},
        {days(21), 3, 1},    {days(7 * 7), 4, 4},
        {days(7), 0, 2},     {days(70), 0, 11},
        {-seconds(1), 4, 4}, {days(7 * 52 * 20) + days(3), 5, 1},  // twenty years on, past 2038
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::GetWeekRotationNumber(start + c.since, start, c.rotation), c.expected)
            << duration_cast<seconds>(c.since).count() << " s, rotation " << c.rotation;
    }
}

TEST_F(DateTimeUtilsTest, WeeksOfTheYearBeginOnSundayWithWeekOneHoldingJanuaryFirst) {
    struct Case {
        DateTime time;
        int week;
    };
    // The first and last weeks may be short, and the count restarts on January 1. 2022-12-31 is in
    // week 53 and the next day, a Sunday, is in week 1. 2024 begins on a Monday, so its second
    // week starts on the 7th.
    const Case cases[] = {
        {At(2024, 1, 1), 1},    {At(2024, 1, 6, 23), 1}, {At(2024, 1, 7), 2},
        {At(2023, 1, 1), 1},    {At(2023, 1, 7), 1},     {At(2023, 1, 8), 2},
        {At(2024, 12, 31), 53}, {At(2022, 12, 31), 53},  {At(2039, 1, 1), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtils::WeekOfYear(c.time), c.week);
    }
}

TEST_F(DateTimeUtilsTest, TheWeekNumberReadsTheTrustedLocalTime) {
    // Saturday 23:00 UTC is already Sunday in UTC+3: the next week.
    Clock->SetUtcNow(At(2024, 1, 6, 23));
    Clock->SetZoneOffset(minutes(180));
    // With network time off, the expected week follows from the fake clock and zone set above.
    NetworkTimeHelper::DisableNetworkTime();
    EXPECT_EQ(DateTimeUtils::GetNumberOfWeek(), 2);
}

TEST_F(DateTimeUtilsTest, TimeOfDayGoesByTheLocalHour) {
    Clock->SetZoneOffset(minutes(180));
    struct Case {
        int localHour;
        TimeOfDay expected;
    };
    const Case cases[] = {{0, TimeOfDay::Night},    {5, TimeOfDay::Night},   {6, TimeOfDay::Morning},
                          {11, TimeOfDay::Morning}, {12, TimeOfDay::Day},    {17, TimeOfDay::Day},
                          {18, TimeOfDay::Evening}, {23, TimeOfDay::Evening}};
    const TimeOfDay all[] = {TimeOfDay::Day, TimeOfDay::Night, TimeOfDay::Morning, TimeOfDay::Evening};
    for (const Case& c : cases) {
        // Local time minus the three-hour zone gives UTC. Local 0:30 is therefore 21:30 UTC on the
        // day before, which catches code that reads the UTC hour.
        Clock->SetUtcNow(At(2024, 1, 10, c.localHour, 30) - hours(3));
        for (TimeOfDay t : all) {
            // Comparing all four values shows that exactly one matches at each hour.
            EXPECT_EQ(DateTimeUtils::IsTimeOfDay(t), t == c.expected) << c.localHour;
        }
        // A value outside the enumeration matches no hour and does not throw.
        EXPECT_FALSE(DateTimeUtils::IsTimeOfDay(static_cast<TimeOfDay>(7)));
    }
}

TEST_F(DateTimeUtilsTest, LocalTimesAreShiftedByTheDeviceZone) {
    Clock->SetZoneOffset(minutes(180));
    const int64_t after2038 = 2208988800;
    // The flag tells whether the time is already local: false adds the zone offset, true returns
    // the time unchanged.
    EXPECT_EQ(DateTimeUtils::UnixTimeToLocalUnixTime(after2038, false), after2038 + 3 * 3600);
    EXPECT_EQ(DateTimeUtils::UnixTimeToLocalUnixTime(after2038, true), after2038);
    EXPECT_EQ(DateTimeUtils::GetLocalDateTime(At(2024, 1, 1), false), At(2024, 1, 1, 3));
    EXPECT_EQ(DateTimeUtils::GetLocalDateTime(At(2024, 1, 1), true), At(2024, 1, 1));
    EXPECT_EQ(DateTimeUtils::GetLocalizedDayTimespan(3), "");
}

}  // namespace
}  // namespace game
