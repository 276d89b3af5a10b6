/*
 * Starts a repeating rotation tween on the target when enabled and kills it when disabled; without
 * a target nothing is started.
 */
#include "Source/Game/Animation/LoadingCircleAnimation.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(LoadingCircleAnimation);

void LoadingCircleAnimation::OnEnable() {
    engine::RectTransform* target = _target.Get();
    if (!target) {
        return;
    }
    _tween.Kill();
    // The turn is relative, 360 degrees about z and negative for clockwise. A whole turn ends at
    // the orientation where it began, so Beyond360 is needed for the angle to be travelled at all.
    _tween = engine::Tweens::LocalRotate(*target, {0, 0, _clockwise ? -360.0f : 360.0f}, _loopDuration,
                                         engine::RotateMode::Beyond360)
                 .SetRelative(true)
                 .SetLoops(-1, engine::LoopType::Incremental)
                 .SetUpdate(true);
    if (_useCustomCurve) {
        _tween.SetEase(_customCurve);
    }
}

void LoadingCircleAnimation::OnDisable() {
    _tween.Kill();
}

void LoadingCircleAnimation::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_target", _target);
    visitor.Field("_loopDuration", _loopDuration);
    visitor.Field("_clockwise", _clockwise);
    visitor.Field("_useCustomCurve", _useCustomCurve);
    visitor.Field("_customCurve", _customCurve);
}

}  // namespace game
