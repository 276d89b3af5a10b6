#pragma once

#include "Engine/Render2D/Gradient.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Game/UI/Effects/Donut2D.h"

namespace game {

// An expanding ring (pooled world view): its radius grows from the start to the target radius over the
// duration, on game time, its colour following the gradient, and then it goes back to its pool.
class AnimatedDonutEffect : public AbstractBaseView {
public:
    void Animate(float fromRadius, float toRadius, float duration, const engine::Gradient& gradient);
    // The ring at t (clamped to [0, 1]) of the way.
    void UpdateRadius(float t);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<Donut2D> _donut2D;
    float _targetRadius = 0;
    float _startRadius = 0;
    float _duration = 0;
    engine::Gradient _waveGradient;
    engine::Tween _tweener;
};

}  // namespace game
