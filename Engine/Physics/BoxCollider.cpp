#include "Engine/Physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(BoxCollider);

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Vector3 BoxCollider::WorldCenter() const {
    return GetTransform().TransformPoint(Center);
}

Vector3 BoxCollider::WorldHalfExtents() const {
    return Vector3::Scale(Abs(GetTransform().LossyScale()), Abs(Size)) * 0.5f;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Slabs in the box's own axes; the rotation keeps lengths, so distances are world distances.
    Quaternion toBox = Quaternion::Inverse(GetTransform().Rotation());
    Vector3 origin = toBox * (ray.origin - WorldCenter());
    Vector3 direction = toBox * ray.direction;
    Vector3 half = WorldHalfExtents();

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float o = origin[i];
        float d = direction[i];
        if (std::fabs(d) < 1e-9f) {
            if (o < -half[i] || o > half[i]) {
                return false;
            }
            continue;
        }
        float t1 = (-half[i] - o) / d;
        float t2 = (half[i] - o) / d;
        // Entering through the face the ray meets first.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        if (enter > exit) {
            return false;
        }
    }
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) {
        return false;
    }
    Vector3 normal;
    normal[enterAxis] = enterSign;
    hit.Collider = const_cast<BoxCollider*>(this);
    hit.Distance = enter;
    hit.Point = ray.GetPoint(enter);
    hit.Normal = GetTransform().Rotation() * normal;
    return true;
}

bool BoxCollider::OverlapsSphere(Vector3 center, float radius) const {
    Quaternion toBox = Quaternion::Inverse(GetTransform().Rotation());
    Vector3 p = toBox * (center - WorldCenter());
    Vector3 half = WorldHalfExtents();
    Vector3 closest{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                    std::clamp(p.z, -half.z, half.z)};
    return (p - closest).SqrMagnitude() <= radius * radius;
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("Center", Center);
    visitor.Field("Size", Size);
}

}  // namespace engine
