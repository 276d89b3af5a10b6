#pragma once
// layer: leaf

#include <cstdint>

#include "Source/Game/Logic/PowerUps/PowerUpType.h"

namespace game {

// A saved power-up in a slot. Nothing stores one yet: the level snapshot keeps its own LevelPowerUpModel.
class PowerUpModel {
public:
    PowerUpType BoosterType = PowerUpType::ActivationZone;
    int32_t Level = 0;
    int32_t Slot = 0;

    template <class Io>
    void Members(Io& io) {
        io("Type", BoosterType);
        io("Level", Level);
        io("Slot", Slot);
    }
};

}  // namespace game
