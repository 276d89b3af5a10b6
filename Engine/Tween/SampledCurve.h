#pragma once

#include <vector>

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

// One sample of a curve.
struct CurveKey {
    float Time = 0;
    float Value = 0;

    void Fields(FieldVisitor& visitor) {
        visitor.Field("Time", Time);
        visitor.Field("Value", Value);
    }
};

// A curve given by samples, read linearly between them and held flat before the first and after the last.
// Used as a custom ease: the tween's progress in [0, 1] is the time, the value is the eased progress.
struct SampledCurve {
    // Kept sorted by time by the code that builds curves; Evaluate copes with any order.
    std::vector<CurveKey> Keys;

    SampledCurve() = default;
    SampledCurve(std::vector<CurveKey> keys) : Keys(std::move(keys)) {}

    // The straight line from (0, 0) to (1, 1).
    static SampledCurve Linear() { return SampledCurve({{0, 0}, {1, 1}}); }

    bool Empty() const { return Keys.empty(); }
    // 0 when there are no samples.
    float Evaluate(float time) const;

    void Fields(FieldVisitor& visitor) { visitor.Field("Keys", Keys); }
};

}  // namespace engine
