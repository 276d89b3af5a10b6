#include "Engine/Core/Stopwatch.h"

namespace engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    if (_running) {
        return;
    }
    _startedAt = Clock::now();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) {
        return;
    }
    _accumulated += Clock::now() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _accumulated = Clock::duration::zero();
    _running = false;
}

void Stopwatch::Restart() {
    _accumulated = Clock::duration::zero();
    _startedAt = Clock::now();
    _running = true;
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
    if (_running) {
        return _accumulated + (Clock::now() - _startedAt);
    }
    return _accumulated;
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

double Stopwatch::ElapsedSeconds() const {
    return std::chrono::duration<double>(Elapsed()).count();
}

}  // namespace engine
