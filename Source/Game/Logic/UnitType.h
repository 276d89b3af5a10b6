#pragma once

#include <cstdint>

namespace game {

// The hero units that unit buildings produce. Saved as integers; there is no value 0.
enum class UnitType : int32_t {
    Rooster = 1,
    Swordsman = 2,
    Boarman = 3,
    Archer = 4,
    Mage = 5,
    Cannon = 6,
};

}  // namespace game
