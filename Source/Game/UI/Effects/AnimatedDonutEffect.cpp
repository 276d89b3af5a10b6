/*
 * Plays an expanding ring. Animate stores the values of the run, draws the first ring and starts a
 * linear tween from 0 to 1, whose steps UpdateRadius turns into points and a colour. The end of
 * the tween releases the view to its pool, so a caller has nothing to give back.
 */
#include "Source/Game/UI/Effects/AnimatedDonutEffect.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

ZK_REGISTER_COMPONENT(AnimatedDonutEffect);

void AnimatedDonutEffect::Animate(float fromRadius, float toRadius, float duration,
                                  const engine::Gradient& gradient) {
    _startRadius = fromRadius;
    _targetRadius = toRadius;
    _duration = duration;
    _waveGradient = gradient;
    // A run still in progress is stopped first; otherwise both would write the ring, and the older
    // one would release the view while the newer was playing.
    if (_tweener.IsActive()) {
        _tweener.Kill();
    }
    // Draws the start ring now, so a reused view does not show the ring of its former run until
    // the tween's first step.
    UpdateRadius(0);
    engine::Ref<AnimatedDonutEffect> self(this);
    _tweener = engine::Tweens::Value(0, 1, duration, [self](float t) {
                   if (AnimatedDonutEffect* effect = self.Get()) {
                       effect->UpdateRadius(t);
                   }
               })
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(this)
                   .OnComplete([self] {
                       if (AnimatedDonutEffect* effect = self.Get()) {
                           ViewGenerator::ReleaseItemView(effect);
                       }
                   });
}

void AnimatedDonutEffect::UpdateRadius(float t) {
    t = engine::Mathf::Clamp01(t);
    Donut2D* donut = _donut2D.Get();
    engine::LineRenderer* line = donut ? donut->LineRenderer.Get() : nullptr;
    if (!line) {
        return;
    }
    // The radius is linear in t: from 1 to 3 it is 1.5 at t = 0.25. The donut gives the line and
    // the segment count; its own radius is not used.
    Donut2D::MakeRing(*line, _startRadius + t * (_targetRadius - _startRadius), donut->Segments());
    engine::Color c = _waveGradient.Evaluate(t);
    line->StartColor = c;
    line->EndColor = c;
}

void AnimatedDonutEffect::OnDestroy() {
    _tweener.Kill();
    AbstractBaseView::OnDestroy();
}

void AnimatedDonutEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_donut2D", _donut2D);
    visitor.Field("_targetRadius", _targetRadius);
    visitor.Field("_startRadius", _startRadius);
    visitor.Field("_duration", _duration);
    visitor.Field("_waveGradient", _waveGradient);
}

}  // namespace game
