#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {
class Application;
}

namespace app {

// Steps as fast as possible until the first limit given is reached, the stop flag reads true or the game
// quits by itself, then quits the application. With no limit it runs until stopped.
void RunBounded(engine::Application& app, std::optional<int64_t> frames, std::optional<double> seconds,
                const std::atomic<bool>& stop);

// Steps in real time, one frame each frame delta, until the stop flag reads true or the game quits by
// itself, then quits the application.
void RunPaced(engine::Application& app, const std::atomic<bool>& stop);

// The same, also ending at the first limit given (as RunBounded counts them).
void RunPacedBounded(engine::Application& app, std::optional<int64_t> frames, std::optional<double> seconds,
                     const std::atomic<bool>& stop);

}  // namespace app
