#pragma once

#include "Engine/Render2D/Gradient.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace engine {
class Component;
}

namespace game {

// A pooled shock ring: it grows from its start radius to a target radius over its duration, coloured along
// its gradient, and goes back to its pool at the end. Nothing but its editor commands starts it yet.
class FireballExplosionEffect : public AbstractBaseView {
public:
    void Animate(float targetRadius);
    // The ring at start + (target - start) * v, v clamped to [0, 1], in the gradient's colour at v.
    void UpdateRadius(float value);

    void AnimateTo1() { Animate(1); }
    void AnimateTo1_5() { Animate(1.5f); }
    void AnimateTo2() { Animate(2); }

    // A ring given back before its end stops growing, so its tween can't give back the ring's next use.
    void OnReleased() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    // The ring drawer (Donut2D).
    engine::Ref<engine::Component> _donut2D;
    engine::Gradient _waveGradient;
    float _startRadius = 0.3f;
    float _duration = 1;
    float _targetRadius = 0;
    engine::Tween _tweener;
};

}  // namespace game
