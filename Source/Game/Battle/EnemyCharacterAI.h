#pragma once

#include "Source/Game/Battle/BaseCharacterAi.h"
#include "Source/Game/Battle/DamageReceiverRef.h"

namespace game {

class EnemyCharacter;

// An enemy walks towards the level's gate, or towards a hero that is nearer along the walkable surface, and
// attacks whatever it reaches. It decides again every 0.25 s unless it is fighting.
class EnemyCharacterAI : public BaseCharacterAi<EnemyCharacter> {
public:
    explicit EnemyCharacterAI(EnemyCharacter& character);

    void Update(float deltaTime) override;
    // Unless fighting, MoveToClosestEnemy.
    void OnAiTimeUpdate() override;

    // The target is the gate; a hero replaces it only when its path is strictly shorter than the best so
    // far (the gate's, then the earlier heroes'), so on a tie the gate or the earlier hero stays. A place
    // that can't be reached is farther than any that can, and a dying hero is none. Then the enemy walks to
    // the target.
    void MoveToClosestEnemy();
    // The target is set and has health left.
    bool IsValidTarget() const;
    IDamageReceiver* CurrentTarget() const { return _currentTarget.Get(); }

protected:
    void ClearTarget() override { _currentTarget.Reset(); }
    void AttackTarget() override;

private:
    DamageReceiverRef _currentTarget;
};

}  // namespace game
