#include "Source/Game/Battle/EnemyCharacterAI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
    // The heroes nearest in a straight line are asked first: no path is shorter than the straight line, so
    // the best length drops at once and the queries about the others end at that test. The choice is the one
    // a walk of the list makes: a hero takes the target only with a strictly shorter path than the gate's,
    // and on a tie between heroes the earlier one in the list wins. Every hero is still asked, so each
    // hero's shared field is refreshed on the same frames as ever.
    struct Candidate {
        float SqrDistance;
        size_t Index;
        HeroCharacter* Hero;
        const NavMeshMovement* Movement;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(level.HeroesOnLevel.size());
    for (size_t index = 0; index < level.HeroesOnLevel.size(); ++index) {
        HeroCharacter* hero = level.HeroesOnLevel[index].Get();
        // A dying hero is no target: it would be chosen, found dead and chosen again until it is gone.
        const bool alive = hero && !hero->IsDestroyed() && hero->Health() > 0;
        const NavMeshMovement* heroMovement = alive ? hero->Movement() : nullptr;
        if (heroMovement) {
            candidates.push_back({(heroMovement->Position() - from).SqrMagnitude(), index, hero, heroMovement});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.SqrDistance != b.SqrDistance ? a.SqrDistance < b.SqrDistance : a.Index < b.Index;
    });
    bool heroChosen = false;
    size_t chosenIndex = 0;
    for (const Candidate& candidate : candidates) {
        // Told the best so far, the query reports only lengths that are not longer, ties included (nothing
        // beats a length of 0, which is passed on as it is).
        const float limit = best > 0 ? std::nextafter(best, NavMeshMovement::Unreachable) : best;
        const std::optional<float> length = candidate.Movement->SharedPathLengthTo(from, limit);
        if (!length || *length > best) {
            continue;
        }
        // On a tie the gate stays, or the hero earlier in the list.
        if (*length < best || (heroChosen && candidate.Index < chosenIndex)) {
            best = *length;
            chosenIndex = candidate.Index;
            heroChosen = true;
            target = candidate.Hero;
            destination = candidate.Movement->Position();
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
