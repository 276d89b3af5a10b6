#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Measures real elapsed time on the monotonic clock; unaffected by changes to the device clock.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    static Stopwatch StartNew();

    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts again.
    void Restart();

    bool IsRunning() const { return _running; }
    int64_t ElapsedMilliseconds() const;
    double ElapsedSeconds() const;
    Clock::duration Elapsed() const;

    // Every stopwatch reads this clock instead of the monotonic one (nullptr: the monotonic clock again),
    // so tests can time work without sleeping.
    static void SetTimeSourceForTests(std::function<Clock::time_point()> now);
    static Clock::time_point Now();

private:
    Clock::duration _accumulated{};
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace engine
