#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// The floating damage number over a hit character (pooled world view, "Prefabs/2D/DamageTextAnimation"):
// it pops up, drifts up and a little aside and fades, on game time, and goes back to its pool _duration
// seconds after it was set.
class DamageTextAnimation : public AbstractBaseView {
public:
    void SetDamage(float damage);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    engine::Routine ReleaseAfter(float seconds);

    engine::Ref<engine::Transform> _animTransform;
    engine::Ref<engine::TextLabel> _text;
    float _duration = 1;
    engine::Sequence _sequence;
    engine::RoutineHandle _release;
};

}  // namespace game
