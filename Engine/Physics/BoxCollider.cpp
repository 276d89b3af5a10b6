/*
 * Turns a box given in local space into the world shape used by collision queries, reading the
 * transform afresh at each call.
 */
#include "Engine/Physics/BoxCollider.h"

#include <cmath>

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
    // Absolute values keep the extents from going negative under a mirrored scale: scale -2 and
    // size 3 give 2 * 3 * 0.5 = 3.
    return Vector3::Scale(Abs(GetTransform().LossyScale()), Abs(Size)) * 0.5f;
}

ColliderShape BoxCollider::WorldShape() const {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Box;
    shape.Center = WorldCenter();
    shape.HalfExtents = WorldHalfExtents();
    shape.Rotation = GetTransform().Rotation();
    shape.InverseRotation = Quaternion::Inverse(shape.Rotation);
    return shape;
}

// The broadphase compares these numbers to notice an edited box, so a new field that affects
// WorldShape has to be among them.
void BoxCollider::ShapeInputs(float (&inputs)[6]) const {
    inputs[0] = Center.x;
    inputs[1] = Center.y;
    inputs[2] = Center.z;
    inputs[3] = Size.x;
    inputs[4] = Size.y;
    inputs[5] = Size.z;
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor.Field("Center", Center);
    visitor.Field("Size", Size);
}

}  // namespace engine
