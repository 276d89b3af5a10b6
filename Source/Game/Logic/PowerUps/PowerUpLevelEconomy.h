#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"

namespace game {

// One level of a power-up; PowerUpType and P1 repeat its entry's, by which the row is matched back.
class PowerUpLevelEconomy {
public:
    game::PowerUpType PowerUpType = game::PowerUpType::ActivationZone;
    std::string P1;
    // From 1.
    int32_t Level{};
    // The size of the effect.
    float Value{};
    game::RarityType RarityType = game::RarityType::Common;
    // The price in soft currency.
    int32_t ScCostAmount{};
    std::string Description;

    template <class Io>
    void Members(Io& io) {
        io("PowerUpType", PowerUpType);
        io("P1", P1);
        io("Level", Level);
        io("Value", Value);
        io("RarityType", RarityType);
        io("ScCostAmount", ScCostAmount);
        io("Description", Description);
    }
};

}  // namespace game
