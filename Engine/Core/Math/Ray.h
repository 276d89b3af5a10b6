#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length (zero when built from a zero direction).
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
