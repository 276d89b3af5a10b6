/*
 * Owns the SDL side of the running application: video, window, renderer, fonts and sound, plus the
 * two stage handlers that do the work of each frame. The constructor builds these in order of
 * dependence and hooks the handlers in last; the destructor unhooks them first and then takes the
 * rest down. InputStep empties SDL's event queue into the feeder and follows the window's size,
 * and DrawStep turns the scene into a draw list, draws it, reads it back if wanted and presents
 * it. _drawableSize remembers the last size passed to Screen, and the _capture members carry a
 * screenshot request from CaptureFrame to the draw step.
 */
#include "Engine/Backends/Desktop/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Backends/Desktop/DesktopSettings.h"
#include "Engine/Backends/Desktop/DrawListBuilder.h"
#include "Engine/Backends/Desktop/SdlAudioBackend.h"
#include "Engine/Backends/Desktop/SdlInput.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Resources/ResourcePath.h"

namespace engine::desktop {

namespace {

constexpr double DefaultRate = 60;
// The share of the desktop's free area a new window may take.
constexpr float DesktopShare = 0.9f;

// Drivers are chosen through hints; a later window without Offscreen gets the system's choice back.
void ChooseDrivers(bool offscreen) {
    if (offscreen) {
        // SDL looks at the driver hints when a subsystem or renderer starts, so these must be set
        // before that. The override priority also beats the environment variables of the same
        // names.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // The window's pixels stay in memory: no GL driver is loaded behind the software renderer.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// A path from the command line, fit for one line of the log.
std::string Printable(const std::filesystem::path& file) {
    return ResourcePath::Printable(file.string());
}

// The portrait reference size, made smaller to fit the display's free area.
void FitToDesktop(int& width, int& height) {
    width = DesktopWindow::ReferenceWidth;
    height = DesktopWindow::ReferenceHeight;
    SDL_Rect usable{};
    // When SDL can't tell the free area, the full reference size stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    // One scale for both sides keeps the portrait shape, and the 1.0 stops it from growing on
    // large displays. A free area of 1920 x 1000 gives min(1, 1.6, 0.469), so the window becomes
    // 506 x 900.
    float scale = std::min({1.0f, DesktopShare * static_cast<float>(usable.w) / static_cast<float>(width),
                            DesktopShare * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
}

}  // namespace

DesktopWindow::DesktopWindow(Application& app, WindowOptions options) : _app(app), _options(options) {
    ChooseDrivers(options.Offscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw DesktopError(fmt::format("SDL video can't start: {}", SDL_GetError()));
    }
    if (TTF_Init() != 0) {
        Log::Warning(fmt::format("SDL2_ttf can't start ({}); texts draw as boxes", TTF_GetError()));
    }
    IMG_Init(IMG_INIT_PNG);
    int width = options.Width;
    int height = options.Height;
    // One missing side replaces both: a width given without a height is not kept.
    if (width <= 0 || height <= 0) {
        FitToDesktop(width, height);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) {
        // The reason is copied before the clean-up calls, which may change SDL's error text. The
        // clean-up is done by hand because the destructor does not run when a constructor throws.
        std::string reason = SDL_GetError();
        IMG_Quit();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw DesktopError(fmt::format("the window can't be opened: {}", reason));
    }
    if (!options.Offscreen) {
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    // Reached without a renderer in two cases: an offscreen window, which never tries the
    // accelerated one, and a machine where that one could not be made.
    if (!_sdlRenderer) {
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_sdlRenderer) {
        std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        IMG_Quit();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw DesktopError(fmt::format("the window has no renderer: {}", reason));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_sdlRenderer, &info);
    Log::Info(fmt::format("Window {} x {} on {} ({} renderer, {:.0f} Hz)", width, height,
                          SDL_GetCurrentVideoDriver(), info.name ? info.name : "?", DisplayRate()));

    DesktopSettings settings = DesktopSettings::Load();
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer, settings.FontPath);
    _builder = std::make_unique<DrawListBuilder>(*_renderer, std::move(settings));
    _feeder = std::make_unique<EventFeeder>(app);

    // The old answer is kept for the destructor, so that the input state outlives the window
    // unchanged.
    _wasTouchDevice = Input::IsTouchDevice();
    Input::SetTouchDevice(true);
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    } else {
        Screen::SetDpi(0);
    }
    // Needs both the feeder and the SDL renderer. Called here so that Screen has the window's size
    // before the first frame.
    FollowWindowSize();

    if (options.Sound) {
        _audio = SdlAudioBackend::Open();
        if (_audio) {
            Audio::SetBackend(_audio);
        }
    }
    // Hooked in last: the steps use the renderer, the builder and the feeder without checking
    // them.
    _inputHandler = app.AddStageHandler(FrameStage::Input, [this] { InputStep(); });
    _drawHandler = app.AddStageHandler(FrameStage::Draw, [this] { DrawStep(); });
}

DesktopWindow::~DesktopWindow() {
    // The handlers are taken out only while this application is still the current one.
    if (Application::Current() == &_app) {
        _app.RemoveStageHandler(_inputHandler);
        _app.RemoveStageHandler(_drawHandler);
    }
    // Only this window's own backend is withdrawn; one that was set in its place since then stays.
    if (_audio && &Audio::Backend() == _audio.get()) {
        Audio::SetBackend(nullptr);
    }
    _audio.reset();
    Input::SetTouchDevice(_wasTouchDevice);
    // The builder holds a reference to the renderer, and the renderer was made on _sdlRenderer, so
    // they go in this order and before SDL destroys its part.
    _builder.reset();
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double DesktopWindow::DisplayRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(_window);
    // SDL reports a refresh rate of 0 when it is unspecified, which falls through to the default.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return DefaultRate;
}

Vector2 DesktopWindow::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Works with two units: the feeder gets the window's size in points, the screen gets drawable
// pixels. On a high-DPI display a window of 540 x 960 points can have 1080 x 1920 pixels. The
// points are held at 1 or more, so a scale computed from them can't divide by zero.
void DesktopWindow::FollowWindowSize() {
    int points[2] = {0, 0};
    SDL_GetWindowSize(_window, &points[0], &points[1]);
    _feeder->SetWindowPoints({static_cast<float>(std::max(points[0], 1)), static_cast<float>(std::max(points[1], 1))});
    Vector2 drawable = DrawableSize();
    // Only a change of the window's size sets the screen's: a resolution the game asked for stays until then.
    if (drawable != _drawableSize && drawable.x > 0 && drawable.y > 0) {
        _drawableSize = drawable;
        Screen::SetSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        Screen::ClearSafeArea();
    }
}

// A new request replaces a pending one and clears the earlier result. The draw step compares for
// equality, so a frame number that has already gone by is never captured and CaptureWritten stays
// nullopt.
void DesktopWindow::CaptureFrame(int64_t frame, std::filesystem::path file) {
    _captureFrame = frame;
    _captureFile = std::move(file);
    _captureWritten.reset();
}

void DesktopWindow::InputStep() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _feeder->Handle(event);
    }
    // Read once after the queue is empty, so several resize events in one frame lead to at most
    // one change of the screen's size.
    FollowWindowSize();
    _feeder->Flush();
}

void DesktopWindow::DrawStep() {
    _lastList = _builder->Build(DrawableSize());
    _renderer->Draw(_lastList);
    bool capture = _captureFrame && _app.GetTime().FrameCount == *_captureFrame;
    // The pixels must be read before SDL_RenderPresent, after which SDL no longer guarantees what
    // the back buffer holds.
    if (_keepFrames || capture) {
        _lastFrame = _renderer->ReadPixels();
    }
    if (capture) {
        _captureWritten = WritePng(_lastFrame, _captureFile);
        // The request ends here even when writing failed; the failure shows as false in
        // CaptureWritten and is not tried again.
        _captureFrame.reset();
    }
    SDL_RenderPresent(_sdlRenderer);
}

bool DesktopWindow::WritePng(const FramePixels& frame, const std::filesystem::path& file) const {
    if (frame.Empty()) {
        Log::Error(fmt::format("Screenshot {} not written: the frame could not be read", Printable(file)));
        return false;
    }
    // The surface borrows the frame's pixels without copying them, so the frame must outlive it.
    // The row length is Width * 4 bytes, with no gap between rows. SDL takes a non-const pointer,
    // but saving only reads through it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(frame.Pixels.data()), frame.Width, frame.Height, 32, frame.Width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(fmt::format("Screenshot {} not written: {}", Printable(file), SDL_GetError()));
        return false;
    }
    int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error(fmt::format("Screenshot {} not written: {}", Printable(file), IMG_GetError()));
        return false;
    }
    Log::Info(fmt::format("Screenshot of frame {} written to {}", _app.GetTime().FrameCount, Printable(file)));
    return true;
}

}  // namespace engine::desktop
