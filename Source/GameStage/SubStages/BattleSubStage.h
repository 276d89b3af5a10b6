#pragma once

#include <cstdint>

#include "Source/GameStage/SubStages/GameplaySubStage.h"

namespace game {

class EventGateDestroyed;
struct EnemyKill;

// A wave's fight. Its first showing in a wave spawns the wave's enemies and announces the wave (the battle
// begins animation, or the boss-incoming popup for harder waves); every kill drops a coin for the HUD. The
// battle ends whenever the field is clear (to the power-up shop, or to level complete after the last wave),
// also when it was cleared while last chance was shown, and on the gate's fall (to last chance). A wave
// that spawns nothing is complete at once, logged. After a revive the same object is shown again and the
// fight goes on with the enemies still standing.
class BattleSubStage final : public GameplaySubStage {
public:
    BattleSubStage() : GameplaySubStage(SubStageName::Battle, game::StageId{}) {}

    void Show() override;

    bool NeedSpawnEnemies() const { return _needSpawnEnemies; }

private:
    // The number of enemies spawned.
    int32_t SpawnWave();
    void AnnounceWave();
    void WatchField();
    void OnWaveCleared();
    void OnGateDestroyed(const EventGateDestroyed& e);
    static void OnEnemyToBeDestroyed(const EnemyKill& kill);
    static bool AnyEnemyAlive();

    bool _needSpawnEnemies = true;
};

}  // namespace game
