#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Economy/WaveEnemySetup.h"
#include "Source/Economy/WavePowerUpPreSetup.h"
#include "Source/Economy/WaveType.h"

namespace game {

// One wave of a level.
class LevelWaveEconomy {
public:
    int32_t WaveId{};
    // Seconds of preparation before the wave.
    int32_t PrepPhaseTime{};
    // 0, no member, until the table sets it.
    game::WaveType WaveType{};
    std::vector<WavePowerUpPreSetup> PowerUpPreSetup;
    std::vector<WaveEnemySetup> EnemySetup;

    template <class Io>
    void Members(Io& io) {
        io("WaveId", WaveId);
        io("PrepPhaseTime", PrepPhaseTime);
        io("WaveType", WaveType);
        io("PowerUpPreSetup", PowerUpPreSetup);
        io("EnemySetup", EnemySetup);
    }
};

}  // namespace game
