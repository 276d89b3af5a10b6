/*
 * Sums the time of each start-to-stop stretch and, when read while running, adds the stretch still
 * open. Readings come through Now, which asks the replaceable time source shared by all
 * stopwatches and falls back to the steady clock when none is set.
 */
#include "Engine/Core/Stopwatch.h"

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {
std::function<Stopwatch::Clock::time_point()>& TimeSource() {
    static std::function<Stopwatch::Clock::time_point()> source;
    return source;
}
[[maybe_unused]] const bool Registered = StaticReset::Register("Stopwatch", [] { TimeSource() = nullptr; });
}  // namespace

void Stopwatch::SetTimeSourceForTests(std::function<Clock::time_point()> now) {
    TimeSource() = std::move(now);
}

Stopwatch::Clock::time_point Stopwatch::Now() {
    auto& source = TimeSource();
    return source ? source() : Clock::now();
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start keeps the earlier starting point, so no running time is lost.
    if (_running) {
        return;
    }
    _startedAt = Now();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) {
        return;
    }
    // Stretches of 3 s and 2 s with a pause between them add up to 5 s; the pause does not count.
    _accumulated += Now() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _accumulated = Clock::duration::zero();
    _running = false;
}

void Stopwatch::Restart() {
    _accumulated = Clock::duration::zero();
    _startedAt = Now();
    _running = true;
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
    if (_running) {
        return _accumulated + (Now() - _startedAt);
    }
    return _accumulated;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    // duration_cast cuts toward zero: 1999.9 ms gives 1999.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

double Stopwatch::ElapsedSeconds() const {
    return std::chrono::duration<double>(Elapsed()).count();
}

}  // namespace engine
