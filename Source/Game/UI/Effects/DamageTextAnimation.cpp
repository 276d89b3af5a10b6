/*
 * Shows a damage number and animates it. SetDamage writes the text, undoes what an earlier showing
 * left on the node and the alpha, and builds a sequence that pops, drifts and fades. A separate
 * timed routine, not the end of the sequence, releases the view, so a change to the animation's
 * length must be weighed against _duration.
 */
#include "Source/Game/UI/Effects/DamageTextAnimation.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

ZK_REGISTER_COMPONENT(DamageTextAnimation);

void DamageTextAnimation::SetDamage(float damage) {
    engine::TextLabel* text = _text.Get();
    engine::Transform* node = _animTransform.Get();
    if (text) {
        text->SetText(CultureInfo::Invariant().FormatNumber(damage, 0));
    }
    // Stopped before the resets below, or the old sequence could overwrite them.
    _sequence.Kill();
    if (node) {
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale({0, 0, 0});
    }
    if (text) {
        text->SetAlpha(1);
    }
    float r = engine::Random::Range(-0.25f, 0.25f);
    _sequence = engine::Tweens::Sequence();
    if (node) {
        // The pop and the drift run one after the other and take 0.15 + 0.35 = 0.5 seconds, within
        // the default _duration of 1.
        _sequence.Append(engine::Tweens::Scale(*node, 1.0f, 0.15f).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::LocalMove(*node, {r, 0.25f, 0}, 0.35f));
    }
    if (text) {
        // Joined to the drift instead of appended, so both overlap: the fade waits 0.25 seconds
        // and lasts 0.25, ending after the 0.35 second drift.
        _sequence.Join(engine::Tweens::To([text] { return text->GetColor().a; }, [text](float a) { text->SetAlpha(a); },
                                          0.0f, 0.25f)
                           .SetEase(engine::Ease::Linear)
                           .SetDelay(0.25f)
                           .SetTarget(text));
    }
    _sequence.SetTarget(this);
    // One release per showing: a number set again counts its time from now.
    StopRoutine(_release);
    _release = StartRoutine(ReleaseAfter(_duration));
}

engine::Routine DamageTextAnimation::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ViewGenerator::ReleaseItemView(this);
}

void DamageTextAnimation::OnDestroy() {
    _sequence.Kill();
    AbstractBaseView::OnDestroy();
}

void DamageTextAnimation::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_animTransform", _animTransform);
    visitor.Field("_text", _text);
    visitor.Field("_duration", _duration);
}

}  // namespace game
