#pragma once

#include <atomic>
#include <memory>

#include "App/CommandLine.h"

namespace engine {
class Application;
}

namespace app {

// The game in a desktop window (--window). Opened before the first scene boots, so that the screen already
// has the window's size when the game's objects wake.
class WindowRun {
public:
    // Throws CommandLineError when this build has no desktop backend, std::runtime_error when the window
    // can't be opened.
    WindowRun(engine::Application& app, const CommandLine& options);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Runs until the window closes, the game quits, the stop flag or a limit of the command line, then quits
    // the application. With --screenshot it draws as fast as it can and writes the last frame. The exit code:
    // 0, or 1 when the screenshot could not be written.
    int Run(const std::atomic<bool>& stop);

private:
    struct Window;
    engine::Application& _app;
    CommandLine _options;
    std::unique_ptr<Window> _window;
};

}  // namespace app
