#include "Engine/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(SphereCollider);

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(Center);
}

float SphereCollider::WorldRadius() const {
    Vector3 s = GetTransform().LossyScale();
    return std::fabs(Radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 center = WorldCenter();
    float radius = WorldRadius();
    Vector3 toCenter = center - ray.origin;
    float rr = radius * radius;
    if (toCenter.SqrMagnitude() < rr) {
        return false;  // starts inside the ball
    }
    float along = Vector3::Dot(toCenter, ray.direction);
    if (along < 0) {
        return false;
    }
    float offAxis = toCenter.SqrMagnitude() - along * along;
    if (offAxis > rr) {
        return false;
    }
    float enter = along - std::sqrt(std::max(rr - offAxis, 0.0f));
    if (enter > maxDistance) {
        return false;
    }
    hit.Collider = const_cast<SphereCollider*>(this);
    hit.Distance = enter;
    hit.Point = ray.GetPoint(enter);
    hit.Normal = (hit.Point - center).Normalized();
    return true;
}

bool SphereCollider::OverlapsSphere(Vector3 center, float radius) const {
    float reach = WorldRadius() + radius;
    return (center - WorldCenter()).SqrMagnitude() <= reach * reach;
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("Center", Center);
    visitor.Field("Radius", Radius);
}

}  // namespace engine
