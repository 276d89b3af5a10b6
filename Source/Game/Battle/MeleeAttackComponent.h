#pragma once

#include <limits>

#include "Source/Game/Battle/AttackComponent.h"

namespace game {

// A close attack: the hit lands at the clip's hit frame (MeleeAttackAnimationEvent) on the pending target,
// when that target still stands within the attacker's reach (FireRange + ReachMargin).
class MeleeAttackComponent : public AttackComponent {
public:
    void Init(CharacterType type, const UnitEconomy& economy) override;

    // Called by the attack animation at its hit frame.
    void MeleeAttackAnimationEvent();

    float Reach() const { return _reach; }

private:
    // Unbounded until Init gives the owner's range.
    float _reach = std::numeric_limits<float>::infinity();
};

}  // namespace game
