#pragma once
// layer: leaf

#include <cstdint>
#include <string>


namespace game {

// One group of enemies of a wave.
class WaveEnemySetup {
public:
    // The UnitId of an entry of LevelsEconomy.Enemies.
    std::string EnemyId;
    int32_t EnemyCount{};
    // A boss is a larger enemy.
    float EnemyScale = 1.0f;
    // The group's order in the wave.
    int32_t Priority{};
    // Soft currency dropped by each one that dies.
    int32_t EnemyReward{};

    template <class Io>
    void Members(Io& io) {
        io("EnemyId", EnemyId);
        io("EnemyCount", EnemyCount);
        io("EnemyScale", EnemyScale);
        io("Priority", Priority);
        io("EnemyReward", EnemyReward);
    }
};

}  // namespace game
