#pragma once

#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A view of the world from its object's placement, looking along the object's forward axis (+z), with the
// object's up as the screen's up. It fills the whole screen (Screen's size in pixels, origin bottom left).
// Screen points carry in z the distance from the camera along its forward axis, in world units.
// The object's scale is ignored.
class Camera : public Component {
public:
    bool Orthographic = false;
    // Orthographic: half the height of the view, world units.
    float OrthographicSize = 5;
    // Perspective: vertical field of view, degrees.
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    // Marks the camera that Main returns.
    bool IsMainCamera = false;

    // The first camera marked main that is on (enabled on an active object), scene by scene, depth first;
    // nullptr when none is.
    static Camera* Main();

    // Width over height of the screen.
    float Aspect() const;
    Vector2 PixelSize() const;

    // The ray from the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    // Screen pixels, and in z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world point at the screen point, screenPoint.z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    void Fields(FieldVisitor& visitor) override;

private:
    // The screen point in [-1, 1] on both axes.
    Vector2 ToViewport(Vector3 screenPoint) const;
    // Half the view's size at one unit of distance (perspective) or in all (orthographic).
    Vector2 HalfExtent() const;
};

}  // namespace engine
