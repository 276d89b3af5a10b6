/*
 * Sends a navigation agent to the clicked point and keeps the animation and the left or right
 * facing in step with its desired velocity. Update handles the click first and then reads the
 * agent, turning through ChangeRotation only when the horizontal direction flips. The current
 * facing flag is the state that links frames: it starts from the serialized facing and changes
 * only together with a turn made in Update.
 */
#include "Source/Game/Battle/UnitView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Game/Battle/AnimatorUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(UnitView);

void UnitView::Start() {
    // The agent never turns its object; the view turns its rotation root itself.
    _isCurrentlyFacingRight = _isFacingRight;
}

void UnitView::Update() {
    engine::NavigationAgent* agent = _navMeshAgent.Get();
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Camera* camera = engine::Camera::Main();
        engine::RaycastHit hit;
        // A click whose ray hits nothing leaves the current destination as it is.
        if (agent && camera &&
            engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit)) {
            agent->SetDestination(hit.Point);
        }
    }
    // Without an agent there is no velocity to read, so neither the animator nor the facing is
    // touched.
    if (!agent) {
        return;
    }
    const engine::Vector3 velocity = agent->DesiredVelocity();
    // Compared with a tolerance, so a tiny leftover velocity does not keep the walk animation on.
    const bool moving = !engine::Mathf::Approximately(velocity.Magnitude(), 0);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(AnimatorUtils::IsMoving, moving);
    }
    if (!moving) {
        return;
    }
    // A velocity with x exactly 0, straight along z, matches neither branch and keeps the last
    // facing. The flag test starts one turn per flip; without it a new tween would start on each
    // moving frame.
    if (velocity.x > 0 && !_isCurrentlyFacingRight) {
        ChangeRotation(true);
        _isCurrentlyFacingRight = true;
    } else if (velocity.x < 0 && _isCurrentlyFacingRight) {
        ChangeRotation(false);
        _isCurrentlyFacingRight = false;
    }
}

void UnitView::SetDestination(engine::Vector3 target) {
    if (engine::NavigationAgent* agent = _navMeshAgent.Get()) {
        agent->SetDestination(target);
    }
}

// Right is 0 degrees about y and left is 180. A caller that wants later frames of Update to know
// about the turn has to set the flag itself, as Update does.
void UnitView::ChangeRotation(bool isRight) {
    if (engine::Transform* root = _rotationRoot.Get()) {
        engine::Tweens::LocalRotate(*root, {0, isRight ? 0.0f : 180.0f, 0}, TurnDuration).SetTarget(root);
    }
}

void UnitView::PlayAttack() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(AnimatorUtils::Attack);
    }
}

void UnitView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_navMeshAgent", _navMeshAgent);
    visitor.Field("_rotationRoot", _rotationRoot);
    visitor.Field("_isFacingRight", _isFacingRight);
    visitor.Field("_animator", _animator);
}

}  // namespace game
