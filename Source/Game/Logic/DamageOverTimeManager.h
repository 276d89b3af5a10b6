#pragma once

#include "Source/Game/BaseManager.h"

namespace game {

class GameTimeService;
class HeroCharacter;
class EnemyCharacter;

// The hook for effects that hurt characters over time: while initialised it walks the heroes, then the
// enemies of the level, each list from the last to the first, at every game-time step. No effect applies
// damage yet, so the walk changes nothing.
class DamageOverTimeManager : public BaseManager {
public:
    ~DamageOverTimeManager() override;

    void Init() override;
    void Deinit() override;

    void OnDeltaTime(float step);

protected:
    // One character at one step.
    virtual void VisitHero(HeroCharacter& /*hero*/, float /*step*/) {}
    virtual void VisitEnemy(EnemyCharacter& /*enemy*/, float /*step*/) {}

private:
    void Unsubscribe();

    GameTimeService* _gameTimeService = nullptr;
    bool _subscribed = false;
};

}  // namespace game
