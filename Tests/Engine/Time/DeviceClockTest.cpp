/*
 * Tests the system clock against the machine's own time and zone, the fake clock against exact
 * numbers, and the static DeviceClock that passes calls on to whichever clock is set. Since real
 * time keeps running, the system tests compare ranges, while the fake ones compare for equality.
 * The time zone is process-wide state, so it is changed only through a scoped object.
 */
#include "Engine/Time/DeviceClock.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono;

class DeviceClockTest : public zktest::StaticsTest {};

// Runs with the process time zone set to a POSIX TZ rule, then puts the old zone back.
class ScopedTimeZone {
public:
    // Changing TZ is not enough by itself: tzset makes the C library take up the new rule, here
    // and again in the destructor.
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_old) {
            ::setenv("TZ", _old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when TZ was not set, so that the destructor removes the variable and the system's
    // default zone applies again.
    std::optional<std::string> _old;
};

TEST_F(DeviceClockTest, SystemZoneOffsetHasTheRightSign) {
    struct Case {
        const char* rule;
        minutes expected;
    };
    // POSIX rules name the offset west of UTC: "ZKT-3" is three hours ahead.
    const Case cases[] = {
        {"ZKT0", minutes(0)}, {"ZKT-3", minutes(180)}, {"ZKT+8", minutes(-480)}, {"ZKT-5:30", minutes(330)}};
    SystemDeviceClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ScopedTimeZone zone(c.rule);
        EXPECT_EQ(clock.ZoneOffset(), c.expected);
        // UTC is read first, so the time passing between the two calls can only add to the
        // difference. For "ZKT+8" it lies between -480 and -479 minutes.
        auto utc = clock.UtcNow();
        auto local = clock.LocalNow();
        // Two readings of a running clock: the local one came later, and not by much.
        EXPECT_GE(local - utc, c.expected);
        EXPECT_LT(local - utc, c.expected + minutes(1));
    }
}

TEST_F(DeviceClockTest, SystemClockReadsTheMachine) {
    SystemDeviceClock clock;
    // The reading is taken between two readings of the system clock and so has to fall within
    // them.
    auto before = system_clock::now();
    auto read = clock.UtcNow();
    auto after = system_clock::now();
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);

    int64_t uptime = clock.UptimeMilliseconds();
    EXPECT_GT(uptime, 0);
    EXPECT_GE(clock.UptimeMilliseconds(), uptime);
}

TEST_F(DeviceClockTest, FakeMovesOnlyWhenTold) {
    FakeDeviceClock clock;
    EXPECT_EQ(clock.UtcNow(), sys_days(year(2024) / January / 1));
    EXPECT_EQ(clock.ZoneOffset(), minutes(0));
    EXPECT_EQ(clock.LocalNow(), clock.UtcNow());
    // The fake starts with an uptime of one hour, not zero.
    EXPECT_EQ(clock.UptimeMilliseconds(), 3600 * 1000);

    auto noon = sys_days(year(2025) / March / 30) + hours(12);
    clock.SetUtcNow(noon);
    // An offset that is negative and not a whole hour: 12:00 UTC becomes 09:30 local.
    clock.SetZoneOffset(minutes(-150));
    clock.SetUptimeMilliseconds(5000);
    EXPECT_EQ(clock.UtcNow(), noon);
    EXPECT_EQ(clock.LocalNow(), noon - minutes(150));
    EXPECT_EQ(clock.UptimeMilliseconds(), 5000);

    // 86,400,000 + 3,600,000 + 60,000 + 1,000 + 1 milliseconds. One call moves both UTC and
    // uptime, and the zone offset stays as it was.
    clock.Advance(90'061'001);  // 1 day, 1 h, 1 min, 1 s, 1 ms
    EXPECT_EQ(clock.UtcNow(), noon + days(1) + hours(1) + minutes(1) + seconds(1) + milliseconds(1));
    EXPECT_EQ(clock.LocalNow(), clock.UtcNow() - minutes(150));
    EXPECT_EQ(clock.UptimeMilliseconds(), 5000 + 90'061'001);
}

TEST_F(DeviceClockTest, StaticClockIsTheSetOneUntilReset) {
    // The cast gives null for any other kind of clock, so this checks the type of the default.
    EXPECT_NE(dynamic_cast<SystemDeviceClock*>(DeviceClock::Get().get()), nullptr);

    // The test keeps its own shared pointer so that it can go on steering the clock after handing
    // it over.
    auto fake = std::make_shared<FakeDeviceClock>();
    fake->SetZoneOffset(minutes(60));
    fake->SetUptimeMilliseconds(1234);
    DeviceClock::Set(fake);
    EXPECT_EQ(DeviceClock::Get(), fake);
    EXPECT_EQ(DeviceClock::UtcNow(), fake->UtcNow());
    EXPECT_EQ(DeviceClock::LocalNow(), fake->UtcNow() + minutes(60));
    EXPECT_EQ(DeviceClock::ZoneOffset(), minutes(60));
    EXPECT_EQ(DeviceClock::UptimeMilliseconds(), 1234);
    // Moving the fake shows through the static calls, 1234 + 10 = 1244, so they read this very
    // object and not a copy.
    fake->Advance(10);
    EXPECT_EQ(DeviceClock::UptimeMilliseconds(), 1244);

    DeviceClock::Reset();
    EXPECT_NE(dynamic_cast<SystemDeviceClock*>(DeviceClock::Get().get()), nullptr);

    // Puts the fake back first, so that the null below has something to replace; null means the
    // system clock.
    DeviceClock::Set(fake);
    DeviceClock::Set(nullptr);
    EXPECT_NE(dynamic_cast<SystemDeviceClock*>(DeviceClock::Get().get()), nullptr);
}

}  // namespace
}  // namespace engine
