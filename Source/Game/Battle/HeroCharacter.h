#pragma once

#include <map>
#include <memory>
#include <string>

#include "Source/Game/Battle/BaseCharacter.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"

namespace game {

class EnemyCharacter;
class HeroCharacterAI;
class HeroCharacterView;

// A unit of the player on the battlefield: a logic object, owned by CharacterService, with a pooled view, a
// navigation mover, an AI and the attack bonuses of its class.
class HeroCharacter : public BaseCharacter<HeroCharacterViewOrigin> {
public:
    // A hero of an empty record (no stats): for code that needs one without a table.
    HeroCharacter();
    explicit HeroCharacter(const UnitEconomy& economy);
    ~HeroCharacter() override;

    CharacterType Type() const override { return CharacterType::Hero; }
    void Destroy() override;
    void Update(float deltaTime) override;

    // Stores the view and makes the mover on its agent.
    void SetCurrentView(HeroCharacterView* view);
    HeroCharacterView* GetView() const;
    // Health 0, the "ball_dead" sound, the haptic pulse and Destroy at once: no death animation, no delay.
    // A hero already dying only ends; one ended already is left alone.
    virtual void ForceDestroy();
    // Damage (1 + the Attack bonus) times the Attack stat, and that times AoeDamagePercent around the target;
    // the view turns to the enemy and attacks.
    void Attack(EnemyCharacter& target);
    // Replaces the stat's bonus (bonuses of one stat do not add up).
    void SetStatPowerUp(StatType stat, float value);
    // 0 when none.
    float StatPowerUp(StatType stat) const;
    HeroCharacterAI& AI() const { return *_ai; }

protected:
    void OnDeathScheduled() override;
    std::string LogName() const override;

private:
    std::unique_ptr<HeroCharacterAI> _ai;
    std::map<StatType, float> _statPowerUps;
};

}  // namespace game
