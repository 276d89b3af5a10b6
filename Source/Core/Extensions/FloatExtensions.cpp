/*
 * Wraps, limits and rounds single floats with pure functions that keep no state.
 */
#include "Source/Core/Extensions/FloatExtensions.h"

#include <cmath>

namespace game {

float FloatExtensions::ClampToDegrees(float f) {
    float rest = std::fmod(f, 360.0f);
    // fmod keeps the sign of f: -450 leaves -90, which becomes 270.
    return rest < 0 ? rest + 360.0f : rest;
}

float FloatExtensions::Clamp(float f, float min, float max) {
    if (f < min) {
        return min;
    }
    if (f > max) {
        return max;
    }
    return f;
}

float FloatExtensions::ClampBottom(float f, float minimum) {
    return f < minimum ? minimum : f;
}

float FloatExtensions::ClampTop(float f, float maximum) {
    return f > maximum ? maximum : f;
}

float FloatExtensions::Clamp01(float f) {
    return Clamp(f, 0, 1);
}

float FloatExtensions::RoundTo(float f, float round) {
    const float r = 1.0f / round;
    const float v = r * f;
    // Half to even, written out so that it does not depend on the floating-point rounding mode.
    float n = std::floor(v);
    // Because floor rounds down, rest is not negative for negative values either: RoundTo(-0.75,
    // 0.5) has v -1.5, n -2 and rest 0.5, and as -2 is even the result is -1.
    const float rest = v - n;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(n, 2.0f) != 0)) {
        n += 1;
    }
    return n / r;
}

float FloatExtensions::CleanFloat(float value, float epsilon) {
    return std::fabs(value) < epsilon ? 0 : value;
}

}  // namespace game
