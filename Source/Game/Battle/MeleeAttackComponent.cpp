/*
 * Lands a close attack at the clip's hit frame, provided that the pending target still exists, has
 * an aim point and stands within the reach computed by Init.
 */
#include "Source/Game/Battle/MeleeAttackComponent.h"

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/IDamageReceiver.h"
#include "Source/Game/Battle/UnitStats.h"

namespace game {

ZK_REGISTER_COMPONENT(MeleeAttackComponent);
ZK_ANIMATION_EVENT(MeleeAttackComponent, MeleeAttackAnimationEvent);

void MeleeAttackComponent::Init(CharacterType type, const UnitEconomy& economy) {
    AttackComponent::Init(type, economy);
    _reach = UnitStats::Get(economy, StatType::FireRange) + ReachMargin;
}

void MeleeAttackComponent::MeleeAttackAnimationEvent() {
    IDamageReceiver* receiver = _damageReceiver.Get();
    // Cleared before the checks, so one pending attack gives at most one blow: a repeated event
    // finds nothing, and a miss is not tried again.
    _damageReceiver.Reset();
    if (!receiver) {
        return;
    }
    const engine::Transform* aim = receiver->DamageReceiverTransform();
    // A target that walked off while the blow came down is missed.
    if (!aim || engine::Vector3::Distance(GetTransform().Position(), aim->Position()) > _reach) {
        return;
    }
    receiver->ApplyDamage(_damage, true);
}

}  // namespace game
