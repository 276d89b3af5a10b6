#pragma once

#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A shape on a scene object for ray casts and overlap queries, placed by the object's world transform.
// It takes part while it is enabled on an active object; its layer is the object's layer.
class Collider : public Component {
public:
    // Triggers are skipped by queries that ignore triggers.
    bool IsTrigger = false;

    // The nearest point where the ray enters the shape within maxDistance. A ray that starts inside the
    // shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // Whether the shape and the sphere share a point (touching counts).
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
