#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Source/Game/Logic/PowerUps/PowerUpType.h"

namespace game {

// An active power-up of the level in progress.
struct LevelPowerUpModel {
    game::PowerUpType PowerUpType{};
    // The power-up's parameter from its economy record.
    std::optional<std::string> P1;
    int32_t Level = 0;

    template <class Io>
    void Members(Io& io) {
        io("PowerUpType", PowerUpType);
        io("P1", P1);
        io("Level", Level);
    }
};

}  // namespace game
