#pragma once
// layer: leaf

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Game/Logic/PowerUps/PowerUpLevelEconomy.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"

namespace game {

// A power-up of the shop between waves, identified by (PowerUpType, P1).
class PowerUpEconomy {
public:
    game::PowerUpType PowerUpType = game::PowerUpType::ActivationZone;
    // A building type name, "Melee", or another parameter text.
    std::string P1;
    // May be offered again at level 1 however far it was bought.
    bool IsRepeated{};
    std::vector<PowerUpLevelEconomy> Levels;

    template <class Io>
    void Members(Io& io) {
        io("PowerUpType", PowerUpType);
        io("P1", P1);
        io("IsRepeated", IsRepeated);
        io("Levels", Levels);
    }
};

}  // namespace game
