#pragma once
// layer: leaf

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "Source/Game/Logic/BuildingType.h"
#include "Source/Storage/Vector2IntData.h"

namespace game {

// What a building keeps of itself; the level snapshot holds the same object.
struct BuildingModel {
    BuildingType Type{};
    int32_t Level = 0;
    // The building's grid cell.
    Vector2IntData Index;
    // What the building has produced so far.
    int32_t Produced = 0;
};

void to_json(nlohmann::ordered_json& j, const BuildingModel& value);
void from_json(const nlohmann::ordered_json& j, BuildingModel& value);

}  // namespace game
