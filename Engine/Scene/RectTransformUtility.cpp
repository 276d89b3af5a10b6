/*
 * Turns a screen point into a ray, meets it with the rectangle's plane, and moves the hit into the
 * rectangle's local space for the containment test. Each step builds on the one before and passes
 * its failure on, leaving the output argument untouched. The opposite direction projects world
 * points to the screen, from which the bounds are gathered.
 */
#include "Engine/Scene/RectTransformUtility.h"

#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Ray.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace engine {

namespace {

Ray ScreenRay(Vector2 screenPoint, const Camera* camera) {
    if (camera) {
        return camera->ScreenPointToRay(Vector3::FromXY(screenPoint));
    }
    // Far enough behind any interface plane.
    return Ray(Vector3{screenPoint.x, screenPoint.y, -100000.0f}, Vector3::Forward());
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Ray ray = ScreenRay(screenPoint, camera);
    // The plane passes through the pivot and turns with the rectangle, so tilted elements are hit
    // where they really lie.
    Plane plane(rect.Rotation() * Vector3::Back(), rect.Position());
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        return false;
    }
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    localPoint = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    // Testing in local space lets the plain Rect check work for rotated and scaled elements too.
    return rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) {
        return worldPoint.XY();
    }
    return camera->WorldToScreenPoint(worldPoint).XY();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    auto corners = rect.GetWorldCorners();
    Vector2 min = WorldToScreenPoint(camera, corners[0]);
    // Starting from a real corner matters: starting from zero would stretch the bounds to the
    // screen origin.
    Vector2 max = min;
    for (const auto& c : corners) {
        Vector2 p = WorldToScreenPoint(camera, c);
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // The bounds are axis-aligned. Without a camera, a 100 by 100 square turned by 45 degrees
    // about z gives about 141 by 141, so a point inside them can still miss the rectangle.
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace engine
