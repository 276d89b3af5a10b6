#pragma once

#include <cstdint>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace engine {
class Animator;
class NavigationAgent;
class Transform;
}  // namespace engine

namespace game {

// A stand-alone test view that walks where the player taps, turning and animating as character views do.
// Nothing creates one yet.
class UnitView : public AbstractBaseView {
public:
    static constexpr float TurnDuration = 0.2f;

    void SetDestination(engine::Vector3 target);
    // Turns the rotation root without changing the facing flag.
    void ChangeRotation(bool isRight);
    // The attack trigger (also the editor command "Attack").
    void PlayAttack();

    bool IsFacingRight() const { return _isCurrentlyFacingRight; }

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::NavigationAgent> _navMeshAgent;
    engine::Ref<engine::Transform> _rotationRoot;
    bool _isFacingRight = true;
    engine::Ref<engine::Animator> _animator;
    bool _isCurrentlyFacingRight = true;
};

}  // namespace game
