#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    engine::Collider* Collider = nullptr;
    Vector3 Point;
    // The surface's outward normal at the point.
    Vector3 Normal;
    // From the ray's origin to the point.
    float Distance = 0;
};

}  // namespace engine
