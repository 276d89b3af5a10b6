#pragma once

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/Game/Battle/BaseCharacterAi.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

class EnemyCharacter;
class HeroCharacter;

// Outside the battle a hero wanders near the gate; in the battle it hunts the enemy that is nearest along
// the walkable surface and follows it while it moves. A target that is dead (health 0) or gone reads as
// none, and the hero decides again.
class HeroCharacterAI : public BaseCharacterAi<HeroCharacter> {
public:
    // Listens to the level's sub-stage, at once with the present one.
    explicit HeroCharacterAI(HeroCharacter& character);
    ~HeroCharacterAI() override;

    void OnDestroy() override;
    void Update(float deltaTime) override;
    void OnAiTimeUpdate() override;

    // In the battle: CheckForBattleAi on the next frame, unless the hero has been destroyed by then.
    void OnSubStageChanged(const SubStageName& stage);
    // Stops, then MoveToClosestEnemy.
    void CheckForBattleAi();
    // The nearest enemy by path (strictly shorter wins; one that can't be reached is never chosen) becomes
    // the target (a dying one is none): within FireRange by path the hero fights, else it walks to the enemy.
    void MoveToClosestEnemy();
    // The target is set, not destroyed, and has health left.
    bool IsValidEnemy() const;
    EnemyCharacter* CurrentTargetEnemy() const { return _currentTargetEnemy.Get(); }

protected:
    void ClearTarget() override { _currentTargetEnemy.Reset(); }
    void AttackTarget() override;

private:
    bool IsBattle() const;
    engine::Vector3 TargetPosition() const;

    LogicRef<EnemyCharacter> _currentTargetEnemy;
    DisposableList _subscriptions;
    engine::RoutineHandle _battleCheck;
};

}  // namespace game
