/*
 * Converts points, vectors, rotations and scales between a transform's local space and the world.
 * Only local values are stored; each world value is worked out on request by walking up through
 * GetParent, so nothing cached can go stale. The hierarchy itself belongs to the scene objects,
 * and the parent and child methods here just forward to them. World setters do the reverse: they
 * bring the value into the parent's space and store the local result.
 */
#include "Engine/Scene/Transform.h"

#include <cmath>

#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {
// An axis scaled to zero has no inverse. Returning 0 collapses it to 0 instead of spreading
// infinities or NaN through the inverse transforms.
float SafeInverse(float v) {
    return std::fabs(v) < 1e-12f ? 0.f : 1.f / v;
}
Vector3 InverseScale(Vector3 s) {
    return {SafeInverse(s.x), SafeInverse(s.y), SafeInverse(s.z)};
}
}  // namespace

Transform::Transform() {
    _receivesFrames = false;
}

Transform* Transform::GetParent() const {
    SceneObject* parent = GetSceneObject().GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetSceneObject().SetParent(parent ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

size_t Transform::ChildCount() const {
    return GetSceneObject().ChildCount();
}

Transform& Transform::GetChild(size_t index) const {
    return GetSceneObject().GetChild(index).GetTransform();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then move. Without rotation, position 5 and scale 2 take a local x of 3
    // to 5 + 2 * 3 = 11 in the parent.
    Vector3 inParent = LocalPosition() + _localRotation * Vector3::Scale(_localScale, point);
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = GetParent();
    // The outermost parent is undone first, the reverse of TransformPoint. With the numbers there,
    // 11 goes back to (11 - 5) * 0.5 = 3.
    Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return Vector3::Scale(InverseScale(_localScale),
                          Quaternion::Inverse(_localRotation) * (inParent - LocalPosition()));
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 v = _localRotation * Vector3::Scale(_localScale, vector);
    const Transform* parent = GetParent();
    return parent ? parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Transform* parent = GetParent();
    Vector3 v = parent ? parent->InverseTransformVector(vector) : vector;
    return Vector3::Scale(InverseScale(_localScale), Quaternion::Inverse(_localRotation) * v);
}

Vector3 Transform::Position() const {
    const Transform* parent = GetParent();
    // The parent's TransformPoint is used because an object's own rotation and scale do not move
    // its origin.
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = GetParent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products depend on order.
    _localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = GetParent();
    if (!parent) {
        return _localScale;
    }
    // Per axis: how long the world makes this object's unit axis, measured along the axis' world direction.
    // A child turned under an unevenly scaled parent picks up the parent's scale of the axis it lies along.
    Quaternion rotation = Rotation();
    Vector3 scale;
    for (int i = 0; i < 3; ++i) {
        Vector3 axis;
        axis[i] = 1;
        // Under a parent scaled (2, 1, 1), a child turned 90 degrees about z has its x axis along
        // the parent's y and gets 1 for x, and 2 for y.
        scale[i] = Vector3::Dot(rotation * axis, TransformVector(axis));
    }
    return scale;
}

void Transform::SetWorldPlacement(const Placement& placement) {
    // Rotation comes first because the scale below is measured along the axes it sets.
    SetRotation(placement.Rotation);
    const Transform* parent = GetParent();
    if (!parent) {
        _localScale = placement.Scale;
    } else {
        // The inverse of LossyScale for the rotation just set.
        Quaternion rotation = Rotation();
        for (int i = 0; i < 3; ++i) {
            Vector3 axis;
            axis[i] = 1;
            // Reach is the length the parents alone give this axis. If it is 2 and the wanted
            // world scale is 3, the local scale becomes 1.5; a reach of zero gives 0.
            float reach = Vector3::Dot(rotation * axis, parent->TransformVector(_localRotation * axis));
            _localScale[i] = placement.Scale[i] * SafeInverse(reach);
        }
    }
    SetPosition(placement.Position);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation is left as it was.
    if (forward.SqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// Copies local values only, so both end up at the same world placement only under equal parents.
void Transform::CopyPlacementFrom(const Transform& other) {
    // Through the accessor: a RectTransform keeps its x and y in the anchored position.
    _localPosition = other.LocalPosition();
    _localRotation = other._localRotation;
    _localScale = other._localScale;
}

void Transform::Fields(FieldVisitor& visitor) {
    visitor.Field("LocalPosition", _localPosition);
    visitor.Field("LocalRotation", _localRotation);
    visitor.Field("LocalScale", _localScale);
}

}  // namespace engine
