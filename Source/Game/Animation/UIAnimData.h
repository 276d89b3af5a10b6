#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Tween/SampledCurve.h"

namespace game {

// An ease-in-out curve from (0, 0) to (1, 1), flat at both ends, as the transitions use by default.
engine::SampledCurve EaseInOutCurve();

// Durations (seconds of real time) and curves of a fade, shared by the fades of one style.
class UIAnimFadeData : public engine::DataAsset {
public:
    float DurationIn = 0.25f;
    float DurationOut = 0.25f;
    engine::SampledCurve CurveIn = EaseInOutCurve();
    engine::SampledCurve CurveOut = EaseInOutCurve();

    void Fields(engine::FieldVisitor& visitor) override;
};

// The same for moves.
class UIAnimMoveData : public engine::DataAsset {
public:
    float DurationIn = 0.25f;
    float DurationOut = 0.25f;
    engine::SampledCurve CurveIn = EaseInOutCurve();
    engine::SampledCurve CurveOut = EaseInOutCurve();

    void Fields(engine::FieldVisitor& visitor) override;
};

// The same for scales, with the scales they end at.
class UIAnimScaleData : public engine::DataAsset {
public:
    float DurationIn = 0.25f;
    float DurationOut = 0.25f;
    engine::Vector3 ScaleIn{1.25f, 1.25f, 1.25f};
    engine::Vector3 ScaleOut{1, 1, 1};
    engine::SampledCurve CurveIn = EaseInOutCurve();
    engine::SampledCurve CurveOut = EaseInOutCurve();

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
