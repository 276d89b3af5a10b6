#pragma once

#include <vector>

namespace engine {

class FieldVisitor;

// One key of a curve: a value at a time, with the slopes on its two sides.
struct AnimationCurveKey {
    float Time = 0;
    float Value = 0;
    float SlopeIn = 0;
    float SlopeOut = 0;

    void Fields(FieldVisitor& visitor);
    bool operator==(const AnimationCurveKey&) const = default;
};

// A curve through keys, smooth between them (cubic, by the keys' tangents) and held flat before the first
// and after the last.
struct AnimationCurve {
    // Kept sorted by time by whoever builds the curve.
    std::vector<AnimationCurveKey> Keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<AnimationCurveKey> keys) : Keys(std::move(keys)) {}

    // From (t0, v0) to (t1, v1) in a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    void Fields(FieldVisitor& visitor);
    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace engine
