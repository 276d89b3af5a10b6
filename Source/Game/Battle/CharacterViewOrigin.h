#pragma once

#include <cstdint>
#include <string>

#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/EventVariable.h"
#include "Source/Game/Battle/CharacterType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// The state of one character that its view, its health widget and other observers watch. It belongs to its
// character; observers keep a LogicRef to it.
class CharacterViewOrigin : public LogicObject {
public:
    float ScaleFactor = 1;
    float MaxHealth = 0;
    // Listeners see every value written, a negative one after an overkill included.
    EventVariable<float> Health{0.0f};
    // Nothing sets it yet.
    EventVariable<bool> IsMoving{false};
    Event<> OnDestroy;
    Event<> OnGetHitByEnemy;
    Event<> OnAttack;

    virtual game::CharacterType CharacterType() const = 0;

    void Destroy() { OnDestroy.Invoke(); }
    void TriggerGetHitByEnemy() { OnGetHitByEnemy.Invoke(); }
    // Nothing calls it yet.
    void TriggerAttack() { OnAttack.Invoke(); }

    // The share of the health left, in [0, 1]; 0 without a positive MaxHealth.
    float HealthFraction() const;
};

class HeroCharacterViewOrigin : public CharacterViewOrigin {
public:
    static constexpr game::CharacterType Kind = CharacterType::Hero;

    game::UnitType UnitType{};

    game::CharacterType CharacterType() const override { return Kind; }
};

class EnemyCharacterViewOrigin : public CharacterViewOrigin {
public:
    static constexpr game::CharacterType Kind = CharacterType::Enemy;

    std::string EnemyId;
    // The soft currency the enemy's death pays.
    int32_t EnemyReward = 0;

    game::CharacterType CharacterType() const override { return Kind; }
};

}  // namespace game
