#pragma once
// layer: leaf

#include <cstdint>
#include <string>

#include "Source/Game/Logic/PowerUps/PowerUpType.h"

namespace game {

// A power-up offered in the shop after a wave instead of a random one.
class WavePowerUpPreSetup {
public:
    game::PowerUpType PowerUpType = game::PowerUpType::ActivationZone;
    std::string Param;

    template <class Io>
    void Members(Io& io) {
        io("PowerUpType", PowerUpType);
        io("Param", Param);
    }
};

}  // namespace game
