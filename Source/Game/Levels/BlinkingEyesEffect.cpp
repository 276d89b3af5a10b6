/*
 * Fades a sprite's alpha in and out in an endless tween sequence. Start picks the timings and
 * hands over to StartBlinkingEffect, which builds the sequence from two FadeTo tweens and two
 * pauses; OnDestroy ends it.
 */
#include "Source/Game/Levels/BlinkingEyesEffect.h"

#include "Engine/Core/Random.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(BlinkingEyesEffect);

namespace {

engine::Tween FadeTo(engine::SpriteRenderer* sprite, float alpha, float duration) {
    // The lambdas hold a Ref rather than the raw pointer, so once the sprite is gone the getter
    // gives 0 and the setter does nothing.
    engine::Ref<engine::SpriteRenderer> target(sprite);
    return engine::Tweens::To([target] { return target ? target->Color.a : 0.0f; },
                              [target](float a) {
                                  if (target) {
                                      target->Color.a = a;
                                  }
                              },
                              alpha, duration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

// Overwrites all four durations, whatever the fields held before. Drawing 2.5 visible and 4
// hidden, for example, gives a cycle of 0.5 + 2.5 + 0.5 + 4 = 7.5 seconds.
void BlinkingEyesEffect::Start() {
    _fadeInDuration = 0.5f;
    _fadeOutDuration = 0.5f;
    _visibleDuration = engine::Random::Range(2.0f, 3.0f);
    _hiddenDuration = engine::Random::Range(2.0f, 5.0f);
    StartBlinkingEffect();
}

void BlinkingEyesEffect::StartBlinkingEffect() {
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (!sprite) {
        return;
    }
    // Every cycle begins at alpha 0, which is also where the last fade ends, so the restart shows
    // no jump.
    sprite->Color.a = 0;
    // Without this, a second call would leave two sequences writing the same alpha.
    _blinkingSequence.Kill();
    _blinkingSequence = engine::Tweens::Sequence();
    _blinkingSequence.Append(FadeTo(sprite, 1, _fadeInDuration))
        .AppendInterval(_visibleDuration)
        .Append(FadeTo(sprite, 0, _fadeOutDuration))
        .AppendInterval(_hiddenDuration)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(this);
}

void BlinkingEyesEffect::OnDestroy() {
    _blinkingSequence.Kill();
}

void BlinkingEyesEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_spriteRenderer", _spriteRenderer);
    visitor.Field("_fadeInDuration", _fadeInDuration);
    visitor.Field("_fadeOutDuration", _fadeOutDuration);
    visitor.Field("_visibleDuration", _visibleDuration);
    visitor.Field("_hiddenDuration", _hiddenDuration);
}

}  // namespace game
