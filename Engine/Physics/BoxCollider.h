#pragma once

#include "Engine/Physics/Collider.h"

namespace engine {

// A box in the object's space: Center and Size are local, turned and scaled by the world transform
// (its lossy scale; the skew of turned children of unevenly scaled parents is ignored).
class BoxCollider : public Collider {
public:
    Vector3 Center;
    Vector3 Size{1, 1, 1};

    ColliderShape WorldShape() const override;
    void ShapeInputs(float (&inputs)[6]) const override;

    void Fields(FieldVisitor& visitor) override;

    // The box in the world: centre and half the size along its own axes.
    Vector3 WorldCenter() const;
    Vector3 WorldHalfExtents() const;
};

}  // namespace engine
