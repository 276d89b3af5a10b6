#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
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
};

void to_json(nlohmann::ordered_json& j, const LevelPowerUpModel& value);
void from_json(const nlohmann::ordered_json& j, LevelPowerUpModel& value);

}  // namespace game
