#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace game {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    // v scaled down to maxLength when longer.
    static engine::Vector3 ClampTop(engine::Vector3 v, float maxLength);
    // v scaled up to minLength when shorter; a vector of length 0.00001 or less gives the zero vector.
    static engine::Vector3 ClampBottom(engine::Vector3 v, float minLength);
    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace game
