#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and interface rectangles.
//
// Without a camera, world space is screen space: a screen point (x, y) is the world line through (x, y) along
// z, as for a screen-space canvas whose world corners are screen pixels. With a camera, the screen point is
// the camera's ray through it, as for a world-space canvas seen by its event camera.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // The point where the screen point's line meets the rectangle's plane; false when it never does (the
    // plane is edge-on or behind the camera).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the screen point lies on the rectangle (min edges in, max edges out).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    // A world point on the screen, in pixels.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The screen bounds of the rectangle's four corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
