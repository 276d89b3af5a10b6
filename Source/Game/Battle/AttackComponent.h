#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Battle/CharacterType.h"
#include "Source/Game/Battle/DamageReceiverRef.h"

namespace engine {
class Animator;
}

namespace game {

class IDamageReceiver;
class UnitEconomy;

// Carries out a character's attack on its view: it sets the animator's Attack trigger, and the hit lands at
// the moment the attack clip marks (an animation event on this object). It has no cooldown and no range
// check of its own: the AI applies both before it attacks.
class AttackComponent : public engine::Component {
public:
    // How far past its FireRange a fighter keeps its target, and a melee hit still lands.
    static constexpr float ReachMargin = 0.5f;

    virtual void Init(CharacterType type, const UnitEconomy& economy);
    // Keeps the target and the damage for the hit and starts the attack animation; nothing is damaged yet.
    virtual void Attack(IDamageReceiver* damageReceiver, float damage, float aoeDamage);
    // The owner's scale (projectiles and explosions grow with it).
    void UnitScaleChanged(float scale) { _unitScale = scale; }

    IDamageReceiver* PendingTarget() const { return _damageReceiver.Get(); }
    float UnitScale() const { return _unitScale; }

    void Awake() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    engine::Ref<engine::Animator> _animator;
    CharacterType _characterType = CharacterType::Hero;
    // The pending target; none once it is gone.
    DamageReceiverRef _damageReceiver;
    float _damage = 0;
    float _aoeDamage = 0;
    float _unitScale = 1;
};

}  // namespace game
