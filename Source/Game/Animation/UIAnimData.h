#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Tween/SampledCurve.h"

namespace game {

// An ease-in-out curve from (0, 0) to (1, 1), flat at both ends, as the transitions use by default.
engine::SampledCurve EaseInOutCurve();

// Durations (seconds of real time) and curves of a transition's open and close, shared by the animations of
// one style.
class UIAnimTimings : public engine::DataAsset {
public:
    float DurationIn = 0.25f;
    float DurationOut = 0.25f;
    engine::SampledCurve CurveIn = EaseInOutCurve();
    engine::SampledCurve CurveOut = EaseInOutCurve();

    void Fields(engine::FieldVisitor& visitor) override;
};

// The timings of a fade.
class UIAnimFadeData : public UIAnimTimings {};

// The timings of a move.
class UIAnimMoveData : public UIAnimTimings {};

// The timings of a scale, with the scales it ends at.
class UIAnimScaleData : public UIAnimTimings {
public:
    engine::Vector3 ScaleIn{1.25f, 1.25f, 1.25f};
    engine::Vector3 ScaleOut{1, 1, 1};

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
