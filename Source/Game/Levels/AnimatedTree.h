#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Ease.h"

namespace engine {
class Transform;
}

namespace game {

// A tree of the level's scenery that now and then shrinks and grows or sways, each tree at its own moments.
class AnimatedTree : public engine::Component {
public:
    static constexpr int Loops = 6;

    // Runs while the component is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

    // From scale 1 to the shrink scale and back, loops times in all.
    void Shrink(int loops);
    // To minus the swing, then to plus the swing and back loops - 1 times, then upright again.
    void Sway(int loops);

private:
    engine::Routine Animate();
    engine::Transform* Target() const;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _shrinkScale{1, 1, 1};
    engine::Vector3 _swingRotation;
    engine::Ease _tweenEase = engine::Ease::InOutSine;
    float _tweenDuration = 1;
    float _maxDelay = 5;
    engine::RoutineHandle _animationCoroutine;
};

}  // namespace game
