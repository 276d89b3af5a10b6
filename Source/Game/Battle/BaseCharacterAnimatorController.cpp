/*
 * Passes the origin's moving state and attack signal on to the animator, and does nothing once the
 * animator is gone.
 */
#include "Source/Game/Battle/BaseCharacterAnimatorController.h"

#include "Engine/Animation/Animator.h"

namespace game {

template <class T>
void BaseCharacterAnimatorController<T>::OnMovingChanged(bool moving) {
    if (engine::Animator* animator = CharacterAnimator.Get()) {
        animator->SetBool(AnimatorUtils::IsMoving, moving);
    }
}

template <class T>
void BaseCharacterAnimatorController<T>::OnAttack() {
    if (engine::Animator* animator = CharacterAnimator.Get()) {
        animator->SetTrigger(AnimatorUtils::Attack);
    }
}

// The member bodies above are not in the header, so each class used as T needs its instantiation
// here to link.
template class BaseCharacterAnimatorController<HeroCharacterViewOrigin>;
template class BaseCharacterAnimatorController<EnemyCharacterViewOrigin>;

}  // namespace game
