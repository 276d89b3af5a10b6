#pragma once

#include <optional>

#include "Engine/Backends/Desktop/DrawList.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::desktop {

// Where the engine's screen (Screen: pixels, origin bottom left) lies in the window's drawable area (pixels,
// origin top left): the screen fills the window, each axis scaled on its own. The window sets the screen's
// size to its own, so the scale is 1 unless the game asked for another resolution.
class ScreenToWindow {
public:
    ScreenToWindow(Vector2 screenSize, Vector2 windowSize);

    Vector2 ToWindow(Vector2 screenPoint) const;
    Vector2 ToScreen(Vector2 windowPoint) const;
    WindowRect ToWindow(const Rect& screenRect) const;
    Vector2 WindowSize() const { return _window; }
    Vector2 ScreenSize() const { return _screen; }

private:
    Vector2 _screen;
    Vector2 _window;
};

// A flat thing's placement as the camera sees it: a point of its plane and the world vectors of one unit
// along its local x and y.
struct FacingPlane {
    Vector3 Origin;
    Vector3 AxisX;
    Vector3 AxisY;

    Vector3 At(Vector2 local) const { return Origin + AxisX * local.x + AxisY * local.y; }
};

// The world as the main camera shows it, in window pixels.
class WorldView {
public:
    // Without a camera nothing in the world projects.
    WorldView(const Camera* camera, const ScreenToWindow& screen);

    bool HasCamera() const { return _camera != nullptr; }
    // The window point of a world point; nullopt behind the camera (or without one).
    std::optional<Vector2> Project(Vector3 world) const;
    // Window pixels per world unit across the view at that point (0 when it does not project).
    float PixelsPerUnit(Vector3 world) const;

    // The plane of a flat thing (a sprite, an interface element) with its local x and y axes. A thing whose
    // plane the camera sees edge on (an upright sprite under a camera looking down onto the battlefield) is
    // turned to face the camera about its own x axis (or y when x points at the camera), keeping its size,
    // so nothing that is drawn is invisible.
    FacingPlane Facing(const Transform& transform) const;

private:
    const Camera* _camera;
    ScreenToWindow _screen;
    Vector3 _forward;
    Vector3 _right;
    Vector3 _up;
};

}  // namespace engine::desktop
