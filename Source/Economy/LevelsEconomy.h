#pragma once

#include "Source/Economy/EconomyConfig.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Battle/UnitEconomy.h"

namespace game {

// The levels economy table: the levels with their waves, and the enemy units the waves name.
class LevelsEconomy : public EconomyConfig {
public:
    std::vector<LevelEconomy> Levels;
    // The enemy units.
    std::vector<UnitEconomy> Enemies;

    template <class Io>
    void Members(Io& io) {
        io("Levels", Levels);
        io("Enemies", Enemies);
    }
};

}  // namespace game
