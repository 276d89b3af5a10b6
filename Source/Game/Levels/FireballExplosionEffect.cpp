/*
 * Grows a ring by tweening a value from 0 to 1 and drawing each step with a radius and a gradient
 * colour. Animate starts the tween, whose completion gives the object back to its pool. The
 * callbacks hold a raw this, so release and destruction both kill the tween first.
 */
#include "Source/Game/Levels/FireballExplosionEffect.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/WorldFeedback.h"

namespace game {

ZK_REGISTER_COMPONENT(FireballExplosionEffect);

void FireballExplosionEffect::Animate(float targetRadius) {
    // A restart ends the earlier growth, so two tweens never draw the same ring or release it
    // twice.
    _tweener.Kill();
    _targetRadius = targetRadius;
    _tweener = engine::Tweens::Value(0, 1, _duration, [this](float v) { UpdateRadius(v); })
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(this)
                   .OnComplete([this] {
                       _tweener.Clear();  // over: nothing for the release to stop
                       ViewGenerator::ReleaseItemView(this);
                   });
}

void FireballExplosionEffect::UpdateRadius(float value) {
    const float v = engine::Mathf::Clamp01(value);
    // From a start radius of 0.3 to a target of 2, a value of 0.5 draws 0.3 + 1.7 * 0.5 = 1.15.
    WorldFeedback::DrawRing(_donut2D.Get(), _startRadius + (_targetRadius - _startRadius) * v,
                            _waveGradient.Evaluate(value));
}

void FireballExplosionEffect::OnReleased() {
    _tweener.Kill();
    AbstractBaseView::OnReleased();
}

void FireballExplosionEffect::OnDestroy() {
    _tweener.Kill();
    AbstractBaseView::OnDestroy();
}

void FireballExplosionEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_donut2D", _donut2D);
    visitor.Field("_waveGradient", _waveGradient);
    visitor.Field("_startRadius", _startRadius);
    visitor.Field("_duration", _duration);
}

}  // namespace game
