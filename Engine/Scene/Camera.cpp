/*
 * Converts between screen pixels and world space by way of a viewport square that runs from -1 to
 * 1 on both axes. Going to the world, a viewport point is scaled by HalfExtent into an offset
 * along the camera's own axes, then turned and moved by the transform; WorldToScreenPoint runs
 * these steps backwards. Screen size and transform are read on every call, so results follow a
 * resize or a moved camera at once.
 */
#include "Engine/Scene/Camera.h"

#include <cmath>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(Camera);

namespace {

// Points this close to the camera plane project as if this far, so that nothing divides by zero.
constexpr float MinDepth = 1e-6f;

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (camera->IsMainCamera && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vector2 Camera::PixelSize() const {
    return Screen::Size();
}

Vector2 Camera::ToViewport(Vector3 screenPoint) const {
    Vector2 size = Screen::Size();
    // On a screen 800 pixels wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5.
    return {screenPoint.x / size.x * 2 - 1, screenPoint.y / size.y * 2 - 1};
}

Vector2 Camera::HalfExtent() const {
    // A 90 degree field of view gives tan(45 degrees) = 1: at depth 1 the view reaches one unit up
    // and one down.
    float halfHeight = Orthographic ? OrthographicSize : std::tan(FieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Transform& t = GetTransform();
    Quaternion rotation = t.Rotation();
    Vector2 v = Vector2::Scale(ToViewport(screenPoint), HalfExtent());
    if (Orthographic) {
        Vector3 origin = t.Position() + rotation * Vector3{v.x, v.y, NearClipPlane};
        return Ray(origin, rotation * Vector3::Forward());
    }
    // Left at z = 1 rather than unit length, so that direction * NearClipPlane lands on the near
    // plane for off-centre points too.
    Vector3 direction = rotation * Vector3{v.x, v.y, 1};
    return Ray(t.Position() + direction * NearClipPlane, direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Transform& t = GetTransform();
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (worldPoint - t.Position());
    Vector2 half = HalfExtent();
    Vector2 v{local.x / half.x, local.y / half.y};
    if (!Orthographic) {
        // copysign keeps the side of the plane: a depth of -1e-9 becomes -1e-6. The returned z is
        // still the unclamped one.
        float depth = std::fabs(local.z) < MinDepth ? std::copysign(MinDepth, local.z) : local.z;
        v = v / depth;
    }
    Vector2 size = Screen::Size();
    return {(v.x + 1) * 0.5f * size.x, (v.y + 1) * 0.5f * size.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Transform& t = GetTransform();
    Vector2 v = Vector2::Scale(ToViewport(screenPoint), HalfExtent());
    if (!Orthographic) {
        v = v * screenPoint.z;
    }
    return t.Position() + t.Rotation() * Vector3{v.x, v.y, screenPoint.z};
}

void Camera::Fields(FieldVisitor& visitor) {
    visitor.Field("Orthographic", Orthographic);
    visitor.Field("OrthographicSize", OrthographicSize);
    visitor.Field("FieldOfView", FieldOfView);
    visitor.Field("NearClipPlane", NearClipPlane);
    visitor.Field("FarClipPlane", FarClipPlane);
    visitor.Field("IsMainCamera", IsMainCamera);
}

}  // namespace engine
