#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/SampledCurve.h"
#include "Engine/Tween/Tween.h"

namespace game {

// Turns a loading indicator a whole turn per loop, for as long as it is enabled, on real time.
class LoadingCircleAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _target;
    float _loopDuration = 2;
    bool _clockwise = false;
    bool _useCustomCurve = false;
    engine::SampledCurve _customCurve;
    engine::Tween _tween;
};

}  // namespace game
