/*
 * Converts between the engine's screen and window pixels, and carries world points into the
 * window. A world point goes through the camera to a screen point and from there through
 * ScreenToWindow; PixelsPerUnit measures scale by projecting two points. Facing stays in world
 * space and compares a plane's axes with camera directions read once in the constructor, so a
 * camera that turns afterwards needs a new WorldView.
 */
#include "Engine/Backends/Desktop/ViewMapping.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Transform.h"

namespace engine::desktop {

namespace {

// A plane seen at less than this share of its area faces the camera edge on.
constexpr float EdgeOnShare = 0.25f;
// A projected axis shorter than this share of its length points at the camera.
constexpr float AxisShare = 0.5f;

// Takes away the part of v along forward, which must be a unit vector for the result to lie across
// the view.
Vector3 AcrossView(Vector3 v, Vector3 forward) {
    return v - forward * Vector3::Dot(v, forward);
}

Vector3 WithLength(Vector3 direction, float length) {
    float m = direction.Magnitude();
    return m > 0 ? direction * (length / m) : direction;
}

}  // namespace

// Rectangles that don't overlap give zero size, not a negative one: spans 0 to 10 and 20 to 30
// give left 20, right 10 and width 0.
WindowRect WindowRect::Intersect(const WindowRect& other) const {
    float left = std::max(X, other.X);
    float top = std::max(Y, other.Y);
    float right = std::min(Right(), other.Right());
    float bottom = std::min(Bottom(), other.Bottom());
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// Sizes are held to at least 1 because both conversions divide by them.
ScreenToWindow::ScreenToWindow(Vector2 screenSize, Vector2 windowSize)
    : _screen{std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)},
      _window{std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)} {}

// The y axis flips: with a screen 100 high in a window 200 high, y = 25 lands at (100 - 25) * 200
// / 100 = 150.
Vector2 ScreenToWindow::ToWindow(Vector2 p) const {
    return {p.x * _window.x / _screen.x, (_screen.y - p.y) * _window.y / _screen.y};
}

Vector2 ScreenToWindow::ToScreen(Vector2 p) const {
    return {p.x * _screen.x / _window.x, _screen.y - p.y * _screen.y / _window.y};
}

WindowRect ScreenToWindow::ToWindow(const Rect& r) const {
    Vector2 topLeft = ToWindow(Vector2{r.XMin(), r.YMax()});
    Vector2 bottomRight = ToWindow(Vector2{r.XMax(), r.YMin()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

WorldView::WorldView(const Camera* camera, const ScreenToWindow& screen) : _camera(camera), _screen(screen) {
    if (_camera) {
        const Transform& t = _camera->GetTransform();
        _forward = t.Forward();
        _right = t.Right();
        _up = t.Up();
    }
}

std::optional<Vector2> WorldView::Project(Vector3 world) const {
    if (!_camera) {
        return std::nullopt;
    }
    Vector3 p = _camera->WorldToScreenPoint(world);
    // Written as !(p.z > 0) so that a NaN depth is refused along with points behind the camera.
    if (!(p.z > 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        return std::nullopt;
    }
    return _screen.ToWindow(p.XY());
}

float WorldView::PixelsPerUnit(Vector3 world) const {
    std::optional<Vector2> a = Project(world);
    std::optional<Vector2> b = Project(world + _right);
    return a && b ? Vector2::Distance(*a, *b) : 0.0f;
}

FacingPlane WorldView::Facing(const Transform& transform) const {
    FacingPlane plane{transform.Position(), transform.TransformVector(Vector3::Right()),
                      transform.TransformVector(Vector3::Up())};
    if (!_camera) {
        return plane;
    }
    float lengthX = plane.AxisX.Magnitude();
    float lengthY = plane.AxisY.Magnitude();
    Vector3 seenX = AcrossView(plane.AxisX, _forward);
    Vector3 seenY = AcrossView(plane.AxisY, _forward);
    // The cross product's length is the area seen: axes of length 2 and 3 must show at least 0.25
    // * 6 = 1.5 to stay as they are.
    if (Vector3::Cross(seenX, seenY).Magnitude() >= EdgeOnShare * lengthX * lengthY) {
        return plane;
    }
    // Turned towards the camera; the turned pair keeps the camera's own handedness (x cross y is forward).
    if (seenX.Magnitude() >= AxisShare * lengthX && lengthX > 0) {
        plane.AxisX = WithLength(seenX, lengthX);
        plane.AxisY = WithLength(Vector3::Cross(_forward, plane.AxisX), lengthY);
    } else if (seenY.Magnitude() >= AxisShare * lengthY && lengthY > 0) {
        plane.AxisY = WithLength(seenY, lengthY);
        plane.AxisX = WithLength(Vector3::Cross(plane.AxisY, _forward), lengthX);
    } else {
        // Finite perpendicular axes can't both lie this close to the view direction, so it takes
        // skewed ones to get here.
        plane.AxisX = _right * lengthX;
        plane.AxisY = _up * lengthY;
    }
    return plane;
}

}  // namespace engine::desktop
