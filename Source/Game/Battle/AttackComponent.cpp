#include "Source/Game/Battle/AttackComponent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/AnimatorUtils.h"
#include "Source/Game/Battle/UnitEconomy.h"

namespace game {

void AttackComponent::Awake() {
    // The template names the animator; by default it is the one beside this component, whose events reach it.
    if (!_animator) {
        _animator = GetComponent<engine::Animator>();
    }
}

void AttackComponent::Init(CharacterType type, const UnitEconomy& /*economy*/) {
    _characterType = type;
}

void AttackComponent::Attack(IDamageReceiver* damageReceiver, float damage, float aoeDamage) {
    _damageReceiver = damageReceiver;
    _damage = damage;
    _aoeDamage = aoeDamage;
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(AnimatorUtils::Attack);
    }
}

void AttackComponent::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_animator", _animator);
}

}  // namespace game
