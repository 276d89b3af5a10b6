/*
 * Limits a vector's length from above or below while keeping its direction.
 */
#include "Source/Core/Extensions/VectorExtensions.h"

#include <algorithm>

namespace game {

engine::Vector3 VectorExtensions::ClampTop(engine::Vector3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        return v.Normalized() * maxLength;
    }
    return v;
}

engine::Vector3 VectorExtensions::ClampBottom(engine::Vector3 v, float minLength) {
    const float length = v.Magnitude();
    const float target = std::max(length, minLength);
    if (length > 0.00001f) {
        // (3, 4, 0) with minLength 10 has length 5 and target 10, giving (6, 8, 0).
        return v / length * target;
    }
    return engine::Vector3::Zero();
}

}  // namespace game
