#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A ball around Center (local). The world radius is Radius times the largest axis of the lossy scale.
class SphereCollider : public Collider {
public:
    Vector3 Center;
    float Radius = 0.5f;

    ColliderShape WorldShape() const override;
    void ShapeInputs(float (&inputs)[6]) const override;

    void Fields(FieldVisitor& visitor) override;

    Vector3 WorldCenter() const;
    float WorldRadius() const;
};

}  // namespace engine
