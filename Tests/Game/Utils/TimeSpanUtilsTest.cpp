/*
 * Checks the four texts that TimeSpanUtils makes of a duration. A table sends each duration
 * through all four methods, so a row shows side by side how they differ. The units shown change at
 * a minute, an hour and a day. The flag for durations under a minute has a test of its own.
 */
#include "Source/Utils/TimeSpanUtils.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono;

TEST(TimeSpanUtilsTest, TheTextsOfEachSize) {
    struct Case {
        TimeSpan span;
        const char* text;
        const char* hhMm;
        const char* localized;
        const char* shortForm;
    };
    // The hhMm and localized texts differ only when hours lead: 2h 03m against 02h 03m. The short
    // form folds days into hours (24 + 2 = 26), drops seconds and leaves out zero minutes.
    // Fractions are cut, so 59999 ms is still 59 s.
    const Case cases[] = {
        {days(1) + hours(2) + minutes(3) + seconds(4), "1d 02:03:04", "1d 02h", "1d 02h", "26h3m"},
        {days(1) + hours(2), "1d 02:00:00", "1d 02h", "1d 02h", "26h"},
        {days(12), "12d 00:00:00", "12d 00h", "12d 00h", "288h"},
        {hours(2) + minutes(3) + seconds(4), "2h:03m:04s", "2h 03m", "02h 03m", "2h3m"},
        {hours(1), "1h:00m:00s", "1h 00m", "01h 00m", "1h"},
        {hours(23) + minutes(59) + seconds(59), "23h:59m:59s", "23h 59m", "23h 59m", "23h59m"},
        {minutes(3) + seconds(4), "03m:04s", "03m 04s", "03m 04s", "3m"},
        {minutes(59), "59m:00s", "59m 00s", "59m 00s", "59m"},
        {seconds(4), "00m:04s", "04s", "04s", ""},
        {milliseconds(59999), "00m:59s", "59s", "59s", ""},
        {seconds(0), "00m:00s", "00s", "00s", ""},
        {-seconds(30), "00m:00s", "00s", "00s", ""},  // a timer past its end shows nothing left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpanUtils::TimeSpanToString(c.span), c.text) << c.text;
        EXPECT_EQ(TimeSpanUtils::TimeSpanToHhMm(c.span), c.hhMm) << c.text;
        EXPECT_EQ(TimeSpanUtils::TimeSpanToHhMmLocalized(c.span), c.localized) << c.text;
        EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(c.span, false), c.shortForm) << c.text;
    }
}

// The flag matters only below a minute, zero included. Two hours and five seconds give plain 2h
// with it.
TEST(TimeSpanUtilsTest, UnderAMinuteTheShortFormCanSayLessThanAMinute) {
    EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(seconds(30), true), "< 1m");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(seconds(0), true), "< 1m");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(seconds(30), false), "");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(minutes(1), true), "1m");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToShortFormatLocalized(hours(2) + seconds(5), true), "2h");
}

}  // namespace
}  // namespace game
