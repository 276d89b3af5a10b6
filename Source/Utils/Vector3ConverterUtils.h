/*
 * Copies x, y and z one by one between the engine's vector and the plain Vector3f.
 */
#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Source/Utils/Vector3f.h"

namespace game {

class Vector3ConverterUtils {
public:
    static engine::Vector3 ToVector3(const Vector3f& v) { return engine::Vector3{v.x, v.y, v.z}; }
    static Vector3f ToVector3f(const engine::Vector3& v) { return Vector3f{v.x, v.y, v.z}; }
};

}  // namespace game
