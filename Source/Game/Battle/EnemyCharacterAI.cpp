#include "Source/Game/Battle/EnemyCharacterAI.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/LevelView.h"

namespace game {

EnemyCharacterAI::EnemyCharacterAI(EnemyCharacter& character) : BaseCharacterAi(character) {}

bool EnemyCharacterAI::IsValidTarget() const {
    const IDamageReceiver* target = _currentTarget.Get();
    return target && target->Health() > 0 && target->DamageReceiverTransform();
}

void EnemyCharacterAI::Update(float deltaTime) {
    BaseCharacterAi::Update(deltaTime);
    const bool valid = IsValidTarget();
    const engine::Vector3 at =
        valid ? _currentTarget.Get()->DamageReceiverTransform()->Position() : engine::Vector3::Zero();
    StepFight(deltaTime, valid, at);
}

void EnemyCharacterAI::OnAiTimeUpdate() {
    if (State != CharacterAiState::Fighting) {
        MoveToClosestEnemy();
    }
}

void EnemyCharacterAI::MoveToClosestEnemy() {
    const NavMeshMovement* movement = Character.Movement();
    if (!movement) {
        return;
    }
    const engine::Vector3 from = movement->Position();
    const LevelViewVars& level = Get::LevelViewVars();
    IDamageReceiver* target = nullptr;
    engine::Vector3 destination;
    float best = NavMeshMovement::Unreachable;
    const LevelView* levelView = level.LevelView.Get();
    GateView* gate = levelView ? levelView->Gate.Get() : nullptr;
    if (const engine::Transform* aim = gate ? gate->DamageReceiverTransform() : nullptr) {
        target = gate;
        destination = aim->Position();
        // The gate's field, shared by every enemy that asks this tick.
        best = engine::Navigation::SharedPathLength(aim->GetSceneObject(), destination, from)
                   .value_or(NavMeshMovement::Unreachable);
    }
    for (const LogicRef<HeroCharacter>& ref : level.HeroesOnLevel) {
        HeroCharacter* hero = ref.Get();
        // A dying hero is no target: it would be chosen, found dead and chosen again until it is gone.
        const bool alive = hero && !hero->IsDestroyed() && hero->Health() > 0;
        const NavMeshMovement* heroMovement = alive ? hero->Movement() : nullptr;
        if (!heroMovement) {
            continue;
        }
        // Only a strictly shorter path can change the choice; the query is told the best so far.
        if (auto length = heroMovement->SharedPathLengthTo(from, best); length && best > *length) {
            best = *length;
            target = hero;
            destination = heroMovement->Position();
        }
    }
    if (!target) {
        return;
    }
    _currentTarget = target;
    StopMoving();
    GoTo(destination);
}

void EnemyCharacterAI::AttackTarget() {
    if (IDamageReceiver* target = _currentTarget.Get()) {
        Character.Attack(*target);
    }
}

}  // namespace game
