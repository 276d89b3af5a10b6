#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/Backends/Desktop/DrawList.h"
#include "Engine/Backends/Desktop/SdlRenderer.h"
#include "Engine/Core/Math/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Application;
}

namespace engine::desktop {

class DrawListBuilder;
class EventFeeder;
class SdlAudioBackend;

// The window can't be opened (no display, no renderer).
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    // SDL's offscreen video driver, its software renderer and the dummy audio driver: no display or sound
    // card is needed (screenshots, tests).
    bool Offscreen = false;
    // The window's size in pixels; 0: the portrait reference size scaled to fit the desktop.
    int Width = 0;
    int Height = 0;
    // Sound through SDL audio; off, the headless audio backend stays.
    bool Sound = true;
};

// The desktop backend: a resizable portrait window showing the running application, with the mouse as the
// finger, the keyboard's keys and sound. While it is open it runs two steps in every frame:
//  - at FrameStage::Input, the window's events are fed to Engine/Input (see EventFeeder) and the screen takes
//    the window's size when that changes;
//  - at FrameStage::Draw, the frame is drawn (DrawListBuilder, SdlRenderer), captured when asked, and shown.
// Closing the window quits the application at the end of that frame (Application::Quit). One window at a
// time; it must close before its application goes. Main thread only.
class DesktopWindow {
public:
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;
    static constexpr const char* Title = "Zonekeep";

    // Opens the window on the application. Throws DesktopError when SDL can't give a window and renderer.
    explicit DesktopWindow(Application& app, WindowOptions options = {});
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Frames per second of the display the window is on (60 when it does not say).
    double DisplayRate() const;
    // The window's drawable size in pixels.
    Vector2 DrawableSize() const;

    // Keep the pixels of every frame drawn (LastFrame); a copy of the frame each frame.
    void KeepFrames(bool keep) { _keepFrames = keep; }
    const FramePixels& LastFrame() const { return _lastFrame; }
    const DrawList& LastDrawList() const { return _lastList; }

    // Writes the frame drawn when the application's frame count is `frame` to the file, as PNG.
    void CaptureFrame(int64_t frame, std::filesystem::path file);
    // Whether the capture was written: nullopt while its frame has not been drawn.
    std::optional<bool> CaptureWritten() const { return _captureWritten; }

    SDL_Window* NativeWindow() const { return _window; }

private:
    void InputStep();
    void DrawStep();
    void FollowWindowSize();
    bool WritePng(const FramePixels& frame, const std::filesystem::path& file) const;

    Application& _app;
    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<DrawListBuilder> _builder;
    std::unique_ptr<EventFeeder> _feeder;
    std::shared_ptr<SdlAudioBackend> _audio;
    bool _wasTouchDevice = false;
    int _inputHandler = 0;
    int _drawHandler = 0;
    Vector2 _drawableSize;
    bool _keepFrames = false;
    FramePixels _lastFrame;
    DrawList _lastList;
    std::optional<int64_t> _captureFrame;
    std::filesystem::path _captureFile;
    std::optional<bool> _captureWritten;
};

}  // namespace engine::desktop
