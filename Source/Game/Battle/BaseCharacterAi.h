#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Source/Game/Battle/AttackComponent.h"
#include "Source/Game/Battle/CharacterAiState.h"
#include "Source/Game/Battle/NavMeshMovement.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/GameTimeService.h"

namespace game {

// The AI of one character: at most four decisions a second on where to walk and whom to attack, and every
// frame a check of whether the target is within reach and a count-down to the next attack. T is the
// character class; it gives Movement(), GetStat() and the position of its view.
//
// The rule of reach: a character starts fighting a target that stands within its FireRange (straight line)
// and keeps fighting it while it stays within FireRange + AttackComponent::ReachMargin; a target that goes
// farther sends the fighter travelling after it again. A melee hit lands only within that reach too.
template <class T>
class BaseCharacterAi {
public:
    static constexpr float AiDecisionInterval = 0.25f;

    explicit BaseCharacterAi(T& character)
        : Character(character), _gameTimeService(Get::Service<GameTimeService>()) {}
    virtual ~BaseCharacterAi() = default;
    BaseCharacterAi(const BaseCharacterAi&) = delete;
    BaseCharacterAi& operator=(const BaseCharacterAi&) = delete;

    T& Character;
    CharacterAiState State = CharacterAiState::Idle;

    // Ends the AI: its subscriptions go.
    void Destroy() { OnDestroy(); }
    // Characters made on one frame would otherwise decide together on every fourth frame of a second: the
    // decision after the first (which comes at once) comes this much earlier, between 0 and the interval.
    void SetDecisionPhase(float phase) {
        _decisionPhase = phase > 0 ? (phase < AiDecisionInterval ? phase : 0.0f) : 0.0f;
    }
    void SetState(CharacterAiState state) { State = state; }

    virtual void OnDestroy() {}
    // Every frame, with the frame's game-time delta: a decision once the timer reaches the interval (the
    // remainder is dropped, so the first update decides at once).
    virtual void Update(float deltaTime) {
        _aiDecisionTimer += deltaTime;
        if (_aiDecisionTimer >= AiDecisionInterval) {
            _aiDecisionTimer = _decided ? 0 : _decisionPhase;
            _decided = true;
            OnAiTimeUpdate();
        }
    }
    virtual void OnAiTimeUpdate() = 0;

    float TimeToNextAttack() const { return _timeToNextAttack; }

protected:
    // The frame's fight step for the current target: the count-down, then, fighting, a target gone or at 0
    // health ends the fight and one out of reach is followed; not fighting, a valid target within FireRange
    // starts the fight. A fighter whose attack is due attacks.
    void StepFight(float deltaTime, bool targetValid, engine::Vector3 targetPosition) {
        if (_timeToNextAttack > 0) {
            _timeToNextAttack -= deltaTime;
        }
        NavMeshMovement* movement = Character.Movement();
        if (!movement) {
            return;
        }
        const float distance = engine::Vector3::Distance(movement->Position(), targetPosition);
        if (State == CharacterAiState::Fighting) {
            if (!targetValid) {
                ClearTarget();
                State = CharacterAiState::Idle;
                return;
            }
            if (distance > Character.GetStat(StatType::FireRange) + AttackComponent::ReachMargin) {
                GoTo(targetPosition);
                return;
            }
        } else {
            if (!targetValid || distance > Character.GetStat(StatType::FireRange)) {
                return;
            }
            movement->Stop();
            State = CharacterAiState::Fighting;
        }
        if (_timeToNextAttack <= 0) {
            Attack();
        }
    }

    // Travels there; the arrival makes the AI idle.
    void GoTo(engine::Vector3 position) {
        NavMeshMovement* movement = Character.Movement();
        if (!movement) {
            return;
        }
        State = CharacterAiState::Traveling;
        movement->GoTo(position, [this] { State = CharacterAiState::Idle; });
    }

    void StopMoving() {
        if (NavMeshMovement* movement = Character.Movement()) {
            movement->Stop();
        }
    }

    // The next attack comes AttackSpeed seconds from now; the character attacks its target.
    void Attack() {
        _timeToNextAttack = Character.GetStat(StatType::AttackSpeed);
        AttackTarget();
    }

    virtual void ClearTarget() = 0;
    virtual void AttackTarget() = 0;

    GameTimeService* _gameTimeService = nullptr;
    float _aiDecisionTimer = AiDecisionInterval;
    float _decisionPhase = 0;
    bool _decided = false;
    float _timeToNextAttack = 0;
};

}  // namespace game
