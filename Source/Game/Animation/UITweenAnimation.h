#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiEvent.h"

namespace game {

// A short tween authored in a template: it moves its target by an offset, scales it and fades a graphic,
// all at once, each from where it stood when first played, and then runs its OnComplete listeners (a
// pooled view wires its return to the pool there). It plays when enabled, so a reused view plays it again.
class UITweenAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;
    bool PlayOnEnable = true;
    float Duration = 1;
    float Delay = 0;
    engine::Ease Ease = engine::Ease::OutQuad;
    // Interface tweens play on real time; false puts this one on game time.
    bool RealTime = true;
    bool Move = false;
    engine::Vector3 MoveBy;
    bool Scale = false;
    engine::Vector3 ScaleTo{1, 1, 1};
    engine::Ref<engine::Graphic> FadeGraphic;
    float FadeTo = 0;
    engine::UiEvent<> OnComplete{"a tween's end"};

    void Play();
    void Stop();
    bool IsPlaying() const { return _sequence.IsActive(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool _started = false;
    engine::Vector3 _startPosition;
    engine::Vector3 _startScale{1, 1, 1};
    float _startAlpha = 1;
    engine::Sequence _sequence;
};

}  // namespace game
