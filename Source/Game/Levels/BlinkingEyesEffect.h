#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A pair of eyes in the level's scenery that fades in, stays, fades out and stays hidden, forever, each pair
// at its own rhythm (the visible and hidden times are drawn when it starts).
class BlinkingEyesEffect : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& visitor) override;

    // Without a sprite nothing happens.
    void StartBlinkingEffect();

    float VisibleDuration() const { return _visibleDuration; }
    float HiddenDuration() const { return _hiddenDuration; }

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    float _visibleDuration = 2;
    float _hiddenDuration = 3;
    engine::Sequence _blinkingSequence;
};

}  // namespace game
