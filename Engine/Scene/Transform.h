#pragma once

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A world placement: position, rotation and (lossy) scale.
struct Placement {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1, 1, 1};
};

// The placement of a scene object relative to its parent. Every scene object has exactly one.
class Transform : public Component {
public:
    Transform();

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring any skew that rotated parents with uneven scale would bring.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // Local point of this transform to world, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions are only rotated; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    Transform* GetParent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform& GetChild(size_t index) const;

    Placement GetWorldPlacement() const { return {Position(), Rotation(), LossyScale()}; }
    void SetWorldPlacement(const Placement& placement);

    void Fields(FieldVisitor& visitor) override;

protected:
    friend class SceneObject;
    virtual void CopyPlacementFrom(const Transform& other);
    virtual void OnParentChanged() {}

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
