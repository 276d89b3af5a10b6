/*
 * Evaluates a piecewise cubic curve by finding the pair of neighbouring keys around a time and
 * blending their values and facing slopes. Evaluate takes the first segment that reaches the time,
 * so it relies on the keys being in ascending order.
 */
#include "Engine/Animation/AnimationCurve.h"

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void AnimationCurveKey::Fields(FieldVisitor& visitor) {
    visitor.Field("Time", Time);
    visitor.Field("Value", Value);
    visitor.Field("SlopeIn", SlopeIn);
    visitor.Field("SlopeOut", SlopeOut);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times give slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    if (time <= Keys.front().Time) {
        return Keys.front().Value;
    }
    if (time >= Keys.back().Time) {
        return Keys.back().Value;
    }
    for (size_t i = 1; i < Keys.size(); ++i) {
        const AnimationCurveKey& a = Keys[i - 1];
        const AnimationCurveKey& b = Keys[i];
        if (time > b.Time) {
            continue;
        }
        float span = b.Time - a.Time;
        if (span <= 0) {
            return b.Value;
        }
        // Cubic Hermite between the two keys.
        float t = (time - a.Time) / span;
        float t2 = t * t;
        float t3 = t2 * t;
        float h00 = 2 * t3 - 3 * t2 + 1;
        float h10 = t3 - 2 * t2 + t;
        float h01 = -2 * t3 + 3 * t2;
        float h11 = t3 - t2;
        // Slopes are per unit of time while t runs 0 to 1, hence the factor span. Linear(0, 0, 2,
        // 4) at time 1: 0.125*2*2 + 0.5*4 - 0.125*2*2 = 2.
        return h00 * a.Value + h10 * span * a.SlopeOut + h01 * b.Value + h11 * span * b.SlopeIn;
    }
    return Keys.back().Value;
}

void AnimationCurve::Fields(FieldVisitor& visitor) {
    visitor.Field("Keys", Keys);
}

}  // namespace engine
