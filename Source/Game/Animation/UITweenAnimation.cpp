/*
 * Builds a new sequence on each Play from the parts that are switched on (move, scale, fade), run
 * side by side after the delay. The first Play records the starting position, scale and alpha, and
 * later ones restore them before animating. Stop, which Play also calls first, kills the sequence.
 */
#include "Source/Game/Animation/UITweenAnimation.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiMethods.h"

namespace game {

ZK_REGISTER_COMPONENT(UITweenAnimation);
ZK_UI_METHOD(UITweenAnimation, Play);
ZK_UI_METHOD(UITweenAnimation, Stop);

void UITweenAnimation::Play() {
    Stop();
    engine::Transform* target = Target ? Target.Get() : &GetTransform();
    engine::Graphic* graphic = FadeGraphic.Get();
    // Recorded once, so offsets do not add up: from x = 5 with a MoveBy of 10, each play runs from
    // 5 to 15. Target and FadeGraphic should be set before the first Play, since the record is not
    // taken again for another object.
    if (!_started) {
        _started = true;
        _startPosition = target->LocalPosition();
        _startScale = target->LocalScale();
        _startAlpha = graphic ? graphic->GetColor().a : 1;
    }
    target->SetLocalPosition(_startPosition);
    target->SetLocalScale(_startScale);
    if (graphic) {
        graphic->SetAlpha(_startAlpha);
    }
    _sequence = engine::Tweens::Sequence();
    // An empty first step for the Joins below to attach to, whichever of them come.
    _sequence.AppendInterval(0);
    if (Move) {
        _sequence.Join(engine::Tweens::LocalMove(*target, _startPosition + MoveBy, Duration).SetEase(Ease));
    }
    if (Scale) {
        _sequence.Join(engine::Tweens::Scale(*target, ScaleTo, Duration).SetEase(Ease));
    }
    if (graphic) {
        _sequence.Join(engine::Tweens::To([graphic] { return graphic->GetColor().a; },
                                          [graphic](float a) { graphic->SetAlpha(a); }, FadeTo, Duration)
                           .SetEase(Ease)
                           .SetTarget(graphic));
    }
    // With nothing to animate the tween still works as a timer: Delay 0.5 and Duration 1 end it
    // after 1.5 seconds.
    if (!Move && !Scale && !graphic) {
        _sequence.AppendInterval(Duration);
    }
    engine::Ref<UITweenAnimation> self(this);
    _sequence.PrependInterval(Delay).SetUpdate(RealTime).SetTarget(this).OnComplete([self] {
        if (UITweenAnimation* t = self.Get()) {
            // Cleared before the listeners run, so one that calls Play again keeps its new
            // sequence.
            t->_sequence.Clear();
            t->OnComplete.Invoke();
        }
    });
}

void UITweenAnimation::Stop() {
    _sequence.Kill();
}

void UITweenAnimation::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void UITweenAnimation::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Target", Target);
    visitor.Field("PlayOnEnable", PlayOnEnable);
    visitor.Field("Duration", Duration);
    visitor.Field("Delay", Delay);
    visitor.Field("Ease", Ease);
    visitor.Field("RealTime", RealTime);
    visitor.Field("Move", Move);
    visitor.Field("MoveBy", MoveBy);
    visitor.Field("Scale", Scale);
    visitor.Field("ScaleTo", ScaleTo);
    visitor.Field("FadeGraphic", FadeGraphic);
    visitor.Field("FadeTo", FadeTo);
    visitor.Field("OnComplete", OnComplete);
}

}  // namespace game
