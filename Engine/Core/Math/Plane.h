#pragma once

#include <cmath>

#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; normal is unit length.
// So Plane(Up(), Zero()) is the ground and GetDistanceToPoint(origin) == distance.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the side the normal points to.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane Flipped() const { return Plane(-normal, -distance); }

    // enter: distance along the ray to the plane, negative when the plane is behind; 0 when parallel.
    // Returns true only when the ray meets the plane at or ahead of its origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter >= 0;
    }
};

}  // namespace engine
