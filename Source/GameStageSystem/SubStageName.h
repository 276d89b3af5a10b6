#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// The identifiers of the gameplay sub-stages.
enum class SubStageName : int32_t {
    LevelLoad = 0,
    Preparation = 1,
    Battle = 2,
    PowerUpShop = 3,
    WaveComplete = 4,
    LevelComplete = 5,
    LastChance = 6,
    LevelFail = 7,
    LevelResume = 8,
};

}  // namespace game
