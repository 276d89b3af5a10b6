/*
 * Builds the default transition curve and exposes the fields of the timing assets to the visitor,
 * with the scale data adding its own fields after the shared ones.
 */
#include "Source/Game/Animation/UIAnimData.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

engine::SampledCurve EaseInOutCurve() {
    // Smoothstep, sampled finely enough that reading it linearly is within 0.2% of the curve.
    std::vector<engine::CurveKey> keys;
    constexpr int Samples = 32;
    // The end is included, so 32 steps give 33 keys and the last is exactly (1, 1). For i = 8, t
    // is 0.25 and the value is 0.0625 * 2.5 = 0.15625.
    for (int i = 0; i <= Samples; ++i) {
        float t = static_cast<float>(i) / Samples;
        keys.push_back({t, t * t * (3 - 2 * t)});
    }
    return engine::SampledCurve(std::move(keys));
}

void UIAnimTimings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("DurationIn", DurationIn);
    visitor.Field("DurationOut", DurationOut);
    visitor.Field("CurveIn", CurveIn);
    visitor.Field("CurveOut", CurveOut);
}

void UIAnimScaleData::Fields(engine::FieldVisitor& visitor) {
    UIAnimTimings::Fields(visitor);
    visitor.Field("ScaleIn", ScaleIn);
    visitor.Field("ScaleOut", ScaleOut);
}

}  // namespace game
