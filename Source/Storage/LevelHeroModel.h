#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Source/Game/Logic/UnitType.h"

namespace game {

// A hero of the level in progress.
struct LevelHeroModel {
    game::UnitType UnitType{};
    // Current health.
    float Health = 0;
};

void to_json(nlohmann::ordered_json& j, const LevelHeroModel& value);
void from_json(const nlohmann::ordered_json& j, LevelHeroModel& value);

}  // namespace game
