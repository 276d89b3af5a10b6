#include "App/GameLoop.h"

#include <chrono>
#include <thread>

#include "Engine/Application/Application.h"

namespace app {

namespace {

// Sums of frame deltas are not exact; a time limit counts as reached this close to it.
constexpr double TimeEpsilon = 1e-9;

// Further behind than this (a stall, a suspended process), the loop starts counting again from now
// rather than rushing through the missed frames.
constexpr std::chrono::milliseconds MaxLag{250};

// Whether a limit given is reached, counting from the start frame and time.
bool LimitReached(const engine::TimeState& time, int64_t startFrame, double startTime, std::optional<int64_t> frames,
                  std::optional<double> seconds) {
    if (frames && time.FrameCount - startFrame >= *frames) {
        return true;
    }
    return seconds && time.UnscaledTime - startTime + TimeEpsilon >= *seconds;
}

}  // namespace

void RunBounded(engine::Application& app, std::optional<int64_t> frames, std::optional<double> seconds,
                const std::atomic<bool>& stop) {
    const engine::TimeState& time = app.GetTime();
    const int64_t startFrame = time.FrameCount;
    const double startTime = time.UnscaledTime;
    while (!app.HasQuit() && !stop.load() && !LimitReached(time, startFrame, startTime, frames, seconds)) {
        app.Step();
    }
    app.Quit();
}

void RunPaced(engine::Application& app, const std::atomic<bool>& stop) {
    RunPacedBounded(app, std::nullopt, std::nullopt, stop);
}

void RunPacedBounded(engine::Application& app, std::optional<int64_t> frames, std::optional<double> seconds,
                     const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    const engine::TimeState& time = app.GetTime();
    const int64_t startFrame = time.FrameCount;
    const double startTime = time.UnscaledTime;
    Clock::time_point due = Clock::now();
    while (!app.HasQuit() && !stop.load() && !LimitReached(time, startFrame, startTime, frames, seconds)) {
        app.Step();
        // Read every frame: the game may change its frame rate.
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(app.FrameDelta()));
        Clock::time_point now = Clock::now();
        if (now - due > MaxLag) {
            due = now;
        } else {
            std::this_thread::sleep_until(due);
        }
    }
    app.Quit();
}

}  // namespace app
