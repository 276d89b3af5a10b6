/*
 * Opens the desktop window and runs the game in it, either offscreen at full speed up to a
 * screenshot or paced to the display. Run relies on the flag rules that ParseCommandLine has
 * enforced. Without ZK_HAS_DESKTOP the constructor throws, so Run is never reached.
 */
#include "App/WindowRun.h"

#include "App/GameLoop.h"
#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"

#if ZK_HAS_DESKTOP
#include "Engine/Backends/Desktop/DesktopWindow.h"
#endif

namespace app {

#if ZK_HAS_DESKTOP

struct WindowRun::Window {
    Window(engine::Application& app, const engine::desktop::WindowOptions& options) : Desktop(app, options) {}
    engine::desktop::DesktopWindow Desktop;
};

WindowRun::WindowRun(engine::Application& app, const CommandLine& options) : _app(app), _options(options) {
    engine::desktop::WindowOptions window;
    if (!options.Screenshot.empty()) {
        // Screenshots are drawn the same everywhere: offscreen, by the software renderer, at the reference size.
        window.Offscreen = true;
        window.Sound = false;
        window.Width = engine::desktop::DesktopWindow::ReferenceWidth;
        window.Height = engine::desktop::DesktopWindow::ReferenceHeight;
    }
    _window = std::make_unique<Window>(app, window);
}

int WindowRun::Run(const std::atomic<bool>& stop) {
    engine::desktop::DesktopWindow& window = _window->Desktop;
    if (!_options.Screenshot.empty()) {
        // Counts on from the frames already run: with 1 behind it and --frames 120 this is 121,
        // the count at which RunBounded stops.
        const int64_t frame = _app.GetTime().FrameCount + *_options.Frames;
        window.CaptureFrame(frame, _options.Screenshot);
        RunBounded(_app, _options.Frames, _options.Seconds, stop);
        if (!window.CaptureWritten()) {
            engine::Log::Error(fmt::format("Screenshot not written: the run ended before frame {}", frame));
        }
        // No result and a failed write both give 1; only the first is logged here.
        return window.CaptureWritten().value_or(false) ? 0 : 1;
    }
    // The paced loop waits by this delta: at 120 Hz a step is 1/120 s.
    _app.SetFrameDelta(1.0 / window.DisplayRate());
    RunPacedBounded(_app, _options.Frames, _options.Seconds, stop);
    return 0;
}

#else

struct WindowRun::Window {};

WindowRun::WindowRun(engine::Application& app, const CommandLine& options) : _app(app), _options(options) {
    throw CommandLineError("--window: this build has no desktop window (configure with -DZK_DESKTOP=ON)");
}

int WindowRun::Run(const std::atomic<bool>&) {
    return 1;
}

#endif

// Defined here because unique_ptr needs the complete Window to delete it.
WindowRun::~WindowRun() = default;

}  // namespace app
