/*
 * Decides what a hero does next. Entering the battle sub-stage schedules a check for the next
 * frame, and the periodic OnAiTimeUpdate repeats the decision. In the battle both lead to
 * MoveToClosestEnemy, which sets the target and then either starts the fight or walks. The target
 * reference is the shared state: each frame Update tests it and hands the result to StepFight, and
 * AttackTarget passes it to the hero. Outside the battle an idle hero only takes short strolls.
 */
#include "Source/Game/Battle/HeroCharacterAI.h"

#include <limits>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Levels/SpawnBounds.h"

namespace game {

namespace {

// A draw above this ends the tick: 0.7 leaves the hero standing, 0.3 sends it strolling.
constexpr float StrollChance = 0.5f;
constexpr float StrollRange = 1;

}  // namespace

HeroCharacterAI::HeroCharacterAI(HeroCharacter& character) : BaseCharacterAi(character) {
    // The listener can run inside this constructor, with the present stage. It then only schedules
    // work, so nothing is asked of a hero still being built.
    Get::LevelViewVars().CurrentSubStage.AddListener(
        &_subscriptions, [this](const SubStageName& stage) { OnSubStageChanged(stage); }, true);
}

// Both the listener and the scheduled check hold a raw pointer to this object, so neither may
// outlive it, even when OnDestroy was not called first.
HeroCharacterAI::~HeroCharacterAI() {
    DisposeAll(_subscriptions);
    _battleCheck.Stop();
}

void HeroCharacterAI::OnDestroy() {
    DisposeAll(_subscriptions);
    CoroutineHelper::Stop(_battleCheck);
    _battleCheck = {};
}

void HeroCharacterAI::OnSubStageChanged(const SubStageName& stage) {
    if (stage != SubStageName::Battle) {
        return;
    }
    // Replaces a check still waiting, so repeated battle notices leave a single one.
    CoroutineHelper::Stop(_battleCheck);
    // The hero owns this AI, so the reference to the hero is tested before the captured pointer is
    // used.
    LogicRef<HeroCharacter> hero(&Character);
    _battleCheck = CoroutineHelper::NextUpdate([this, hero] {
        // Nothing for a hero destroyed, or let go, in between.
        if (const HeroCharacter* alive = hero.Get(); alive && !alive->IsDestroyed()) {
            CheckForBattleAi();
        }
    });
}

bool HeroCharacterAI::IsBattle() const {
    return Get::LevelViewVars().CurrentSubStage.Value() == SubStageName::Battle;
}

// The view counts too, because TargetPosition reads it without a test of its own; call that only
// after a check like this one.
bool HeroCharacterAI::IsValidEnemy() const {
    const EnemyCharacter* enemy = _currentTargetEnemy.Get();
    return enemy && !enemy->IsDestroyed() && enemy->Health() > 0 && enemy->GetView();
}

engine::Vector3 HeroCharacterAI::TargetPosition() const {
    return _currentTargetEnemy->GetView()->GetTransform().Position();
}

void HeroCharacterAI::Update(float deltaTime) {
    BaseCharacterAi::Update(deltaTime);
    const bool valid = IsValidEnemy();
    StepFight(deltaTime, valid, valid ? TargetPosition() : engine::Vector3::Zero());
}

void HeroCharacterAI::OnAiTimeUpdate() {
    if (State == CharacterAiState::Traveling) {
        if (IsValidEnemy()) {
            // Follows a moving enemy.
            StopMoving();
            GoTo(TargetPosition());
            return;
        }
        if (IsBattle()) {
            CheckForBattleAi();
        }
    }
    // Tested afresh, since the check above may have changed the state to Fighting. A fighting hero
    // gets no new decision here; Update carries its fight on.
    if (State != CharacterAiState::Idle) {
        return;
    }
    if (IsBattle()) {
        CheckForBattleAi();
        return;
    }
    if (engine::Random::Value() > StrollChance) {
        return;
    }
    // Without a level or its wander bounds there is no stroll, and the hero stays idle.
    const LevelView* level = Get::LevelViewVars().LevelView.Get();
    const SpawnBounds* wander = level ? level->GateWanderBounds.Get() : nullptr;
    const NavMeshMovement* movement = Character.Movement();
    engine::Vector3 point;
    // No walkable point near the place: the hero stays where it is.
    if (wander && movement &&
        movement->GetRandomPoint(wander->GetRandomPositionInside(), StrollRange, point)) {
        GoTo(point);
    }
}

void HeroCharacterAI::CheckForBattleAi() {
    StopMoving();
    MoveToClosestEnemy();
}

void HeroCharacterAI::MoveToClosestEnemy() {
    const NavMeshMovement* movement = Character.Movement();
    if (!movement) {
        return;
    }
    if (!IsValidEnemy()) {
        _currentTargetEnemy.Reset();
    }
    // Starts above any real length and shrinks with each find. Paths of 7, 4 and 4 select the
    // second enemy: the third is not strictly shorter, so a tie keeps the earlier one.
    float best = std::numeric_limits<float>::max();
    for (const LogicRef<EnemyCharacter>& ref : Get::LevelViewVars().EnemiesOnLevel) {
        EnemyCharacter* enemy = ref.Get();
        // A dying enemy is no target: it would be chosen, found dead and chosen again until it is gone.
        const bool alive = enemy && !enemy->IsDestroyed() && enemy->Health() > 0;
        const AbstractBaseView* view = alive ? enemy->CurrentView() : nullptr;
        if (!view) {
            continue;
        }
        // The hero's own field serves all its questions; only a strictly shorter path is asked for.
        if (auto length = movement->SharedPathLengthTo(view->GetTransform().Position(), best);
            length && *length < best) {
            best = *length;
            _currentTargetEnemy = enemy;
        }
    }
    if (!_currentTargetEnemy) {
        return;
    }
    // Compares the walked path, not the straight line: with a FireRange of 3, an enemy 2 away
    // behind a wall but 9 along the path is walked to. A path of exactly 3 is in range.
    if (best <= Character.GetStat(StatType::FireRange)) {
        StopMoving();
        State = CharacterAiState::Fighting;
        // A hero that comes into range before its attack delay has run out does not strike early.
        if (_timeToNextAttack <= 0) {
            Attack();
        }
        return;
    }
    GoTo(TargetPosition());
}

void HeroCharacterAI::AttackTarget() {
    if (EnemyCharacter* enemy = _currentTargetEnemy.Get()) {
        Character.Attack(*enemy);
    }
}

}  // namespace game
