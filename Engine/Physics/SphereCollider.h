#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A ball around Center (local). The world radius is Radius times the largest axis of the lossy scale.
class SphereCollider : public Collider {
public:
    Vector3 Center;
    float Radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool OverlapsSphere(Vector3 center, float radius) const override;

    void Fields(FieldVisitor& visitor) override;

    Vector3 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace engine
