/*
 * Turns a sphere's local centre and radius into a world-space shape, and lists the raw values
 * which that shape is made from besides the transform.
 */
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
    // Absolute values keep the result from going negative under mirrored scales or a negative
    // Radius: Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return std::fabs(Radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

ColliderShape SphereCollider::WorldShape() const {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Sphere;
    shape.Center = WorldCenter();
    shape.Radius = WorldRadius();
    return shape;
}

void SphereCollider::ShapeInputs(float (&inputs)[6]) const {
    inputs[0] = Center.x;
    inputs[1] = Center.y;
    inputs[2] = Center.z;
    inputs[3] = Radius;
    // A sphere has four inputs; the spare slots are zeroed so that none is left unset.
    inputs[4] = 0;
    inputs[5] = 0;
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("Center", Center);
    visitor.Field("Radius", Radius);
}

}  // namespace engine
