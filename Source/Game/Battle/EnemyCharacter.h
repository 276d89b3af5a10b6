#pragma once

#include <memory>
#include <string>

#include "Source/Game/Battle/BaseCharacter.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"

namespace game {

class EnemyCharacterAI;
class EnemyCharacterView;

// An enemy on the battlefield: a logic object, owned by CharacterService, with a pooled view, a navigation
// mover and an AI. A boss is an enemy whose record and wave give it its stats and a larger scale.
class EnemyCharacter : public BaseCharacter<EnemyCharacterViewOrigin> {
public:
    // An enemy of an empty record (no stats): for code that needs one without a table.
    EnemyCharacter();
    explicit EnemyCharacter(const UnitEconomy& economy);
    ~EnemyCharacter() override;

    CharacterType Type() const override { return CharacterType::Enemy; }
    void Destroy() override;
    void Update(float deltaTime) override;

    void SetCurrentView(EnemyCharacterView* view);
    EnemyCharacterView* GetView() const;
    // Dies as if hit for its whole health, without the hit flash and the damage number; an enemy already
    // at 0 health is left alone.
    virtual void ForceDestroy();
    // The Attack stat, and that times AoeDamagePercent around the target; the view turns to it and attacks.
    void Attack(IDamageReceiver& target);
    EnemyCharacterAI& AI() const { return *_ai; }

protected:
    void OnHealthDepleted() override;
    std::string LogName() const override { return ViewOrigin.EnemyId; }

private:
    std::unique_ptr<EnemyCharacterAI> _ai;
};

}  // namespace game
