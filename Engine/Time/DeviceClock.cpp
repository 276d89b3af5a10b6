/*
 * Gives the game its time through one replaceable clock. The static DeviceClock calls fetch the
 * current clock under a mutex and query it after the lock is released; with none set they use a
 * shared system clock. The system clock asks the operating system at each call, while the fake one
 * returns atomics that change only through its setters and Advance.
 */
#include "Engine/Time/DeviceClock.h"

#include <time.h>

#include <mutex>

#include "Engine/Core/StaticReset.h"

namespace engine {

using std::chrono::system_clock;

namespace {

// Local time minus UTC at the given moment (it changes with daylight saving).
std::chrono::minutes OffsetAt(system_clock::time_point moment) {
    // The offset is in seconds east of UTC with daylight saving included, so 19800 s becomes 330
    // minutes. If the conversion fails the offset is 0 and local time equals UTC.
    std::time_t seconds = system_clock::to_time_t(moment);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::minutes(0);
    }
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<IDeviceClock> clock;
};

// Built on the first call, so it also works from static initialisers in other files, whose order
// is not fixed.
ClockState& State() {
    static ClockState state;
    return state;
}

std::shared_ptr<IDeviceClock> SystemClock() {
    static const auto clock = std::make_shared<SystemDeviceClock>();
    return clock;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("DeviceClock", [] { DeviceClock::Reset(); }, ResetPhase::Foundation);

}  // namespace

system_clock::time_point SystemDeviceClock::UtcNow() const {
    return system_clock::now();
}

system_clock::time_point SystemDeviceClock::LocalNow() const {
    // One reading of the clock for both parts, so the offset belongs to the same moment.
    auto utc = system_clock::now();
    return utc + OffsetAt(utc);
}

std::chrono::minutes SystemDeviceClock::ZoneOffset() const {
    return OffsetAt(system_clock::now());
}

int64_t SystemDeviceClock::UptimeMilliseconds() const {
    // Boot time counts the time spent suspended too, as a phone's uptime does.
    timespec now{};
    // Where boot time is not available the monotonic clock stands in; on Linux that one does not
    // count time spent suspended.
    if (::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        ::clock_gettime(CLOCK_MONOTONIC, &now);
    }
    // Seconds are widened before multiplying, and the rest is cut to whole milliseconds: 12 s and
    // 345678901 ns give 12345.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

FakeDeviceClock::FakeDeviceClock()
    : _utcTicks(std::chrono::duration_cast<system_clock::duration>(std::chrono::seconds(1704067200)).count()),
      _offsetMinutes(0),
      _uptimeMilliseconds(3600 * 1000) {}

system_clock::time_point FakeDeviceClock::UtcNow() const {
    return system_clock::time_point(system_clock::duration(_utcTicks.load()));
}

std::chrono::minutes FakeDeviceClock::ZoneOffset() const {
    return std::chrono::minutes(_offsetMinutes.load());
}

int64_t FakeDeviceClock::UptimeMilliseconds() const {
    return _uptimeMilliseconds.load();
}

void FakeDeviceClock::SetUtcNow(system_clock::time_point utc) {
    // The uptime stays as it is, just as when a player changes the device's date; use Advance to
    // let time pass on both.
    _utcTicks = utc.time_since_epoch().count();
}

void FakeDeviceClock::SetZoneOffset(std::chrono::minutes offset) {
    _offsetMinutes = offset.count();
}

void FakeDeviceClock::SetUptimeMilliseconds(int64_t uptime) {
    _uptimeMilliseconds = uptime;
}

void FakeDeviceClock::Advance(int64_t milliseconds) {
    // Converted to the system clock's own tick: where that is a nanosecond, 1 ms adds 1000000
    // ticks. A negative amount moves both clocks back.
    _utcTicks +=
        std::chrono::duration_cast<system_clock::duration>(std::chrono::milliseconds(milliseconds)).count();
    _uptimeMilliseconds += milliseconds;
}

void DeviceClock::Set(std::shared_ptr<IDeviceClock> clock) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
}

std::shared_ptr<IDeviceClock> DeviceClock::Get() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Returns a shared pointer, so a clock replaced by Set on another thread lives on until the
    // caller is done with it.
    return s.clock ? s.clock : SystemClock();
}

// Each of these calls fetches the clock anew. Code that needs several readings from the same clock
// should hold on to the result of Get instead, since Set may run in between.
system_clock::time_point DeviceClock::UtcNow() {
    return Get()->UtcNow();
}

system_clock::time_point DeviceClock::LocalNow() {
    return Get()->LocalNow();
}

std::chrono::minutes DeviceClock::ZoneOffset() {
    return Get()->ZoneOffset();
}

int64_t DeviceClock::UptimeMilliseconds() {
    return Get()->UptimeMilliseconds();
}

void DeviceClock::Reset() {
    Set(nullptr);
}

}  // namespace engine
