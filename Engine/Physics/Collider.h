#pragma once

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A collider's shape placed in the world.
struct ColliderShape {
    enum class Kind { Sphere, Box };
    Kind Type = Kind::Sphere;
    Vector3 Center;
    // Sphere.
    float Radius = 0;
    // Box: half its size along its own axes, and how it is turned.
    Vector3 HalfExtents;
    Quaternion Rotation;
    // Its inverse, worked out once.
    Quaternion InverseRotation;

    // The nearest point where the ray enters the shape within maxDistance (not from inside). Sets everything
    // of the hit but its collider.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // Whether the shape and the sphere share a point (touching counts).
    bool OverlapsSphere(Vector3 center, float radius) const {
        if (Type == Kind::Sphere) {
            float reach = Radius + radius;
            return (center - Center).SqrMagnitude() <= reach * reach;
        }
        return BoxOverlapsSphere(center, radius);
    }
    bool BoxOverlapsSphere(Vector3 center, float radius) const;
    // A box in the world that holds the shape.
    void Bounds(Vector3& min, Vector3& max) const;
};

// A shape on a scene object for ray casts and overlap queries, placed by the object's world transform.
// It takes part while it is enabled on an active object; its layer is the object's layer.
//
// Queries find colliders through a broadphase that reads where they are at fixed points (see Physics);
// a subclass that overrides OnEnable or OnDisable calls this one's.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Triggers are skipped by queries that ignore triggers.
    bool IsTrigger = false;

    // The nearest point where the ray enters the shape within maxDistance. A ray that starts inside the
    // shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // Whether the shape and the sphere share a point (touching counts).
    virtual bool OverlapsSphere(Vector3 center, float radius) const;

    // The shape where the object stands now.
    virtual ColliderShape WorldShape() const = 0;
    // The collider's own numbers that its shape depends on besides the transforms (centre, size, radius);
    // the broadphase works the shape out again only when these or a transform changed.
    virtual void ShapeInputs(float (&inputs)[6]) const = 0;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Broadphase;
    int _broadphaseSlot = -1;
};

}  // namespace engine
