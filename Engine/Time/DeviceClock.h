#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// The device's own clocks, which the player can change; behind an interface so tests can set them.
class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // UTC shifted by the zone offset.
    virtual std::chrono::system_clock::time_point LocalNow() const { return UtcNow() + ZoneOffset(); }
    // Local time minus UTC.
    virtual std::chrono::minutes ZoneOffset() const = 0;
    // Milliseconds since the device booted.
    virtual int64_t UptimeMilliseconds() const = 0;
};

// The machine's clocks.
class SystemDeviceClock : public IDeviceClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::system_clock::time_point LocalNow() const override;
    std::chrono::minutes ZoneOffset() const override;
    int64_t UptimeMilliseconds() const override;
};

// A clock that moves only when told. Thread-safe.
class FakeDeviceClock : public IDeviceClock {
public:
    // 2024-01-01 00:00:00 UTC, zone offset 0, uptime one hour.
    FakeDeviceClock();

    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes ZoneOffset() const override;
    int64_t UptimeMilliseconds() const override;

    void SetUtcNow(std::chrono::system_clock::time_point utc);
    void SetZoneOffset(std::chrono::minutes offset);
    void SetUptimeMilliseconds(int64_t uptime);
    // Moves both the UTC time and the uptime forward.
    void Advance(int64_t milliseconds);

private:
    std::atomic<std::chrono::system_clock::rep> _utcTicks;
    std::atomic<int64_t> _offsetMinutes;
    std::atomic<int64_t> _uptimeMilliseconds;
};

// The clock the game reads; the system clock unless one is set.
class DeviceClock {
public:
    // A null clock means the system clock.
    static void Set(std::shared_ptr<IDeviceClock> clock);
    static std::shared_ptr<IDeviceClock> Get();

    static std::chrono::system_clock::time_point UtcNow();
    static std::chrono::system_clock::time_point LocalNow();
    static std::chrono::minutes ZoneOffset();
    static int64_t UptimeMilliseconds();

    // Back to the system clock.
    static void Reset();
};

}  // namespace engine
