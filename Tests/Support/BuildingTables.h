#pragma once

#include <cstdint>
#include <string>

#include "Source/Game/Buildings/BuildingResourceData.h"

namespace zktest {

// One cost entry of an economy table, as tests write them.
inline game::BuildingResourceData CostEntry(game::BuildingProductionType type, std::string p1, int32_t amount) {
    game::BuildingResourceData entry;
    entry.Type = type;
    entry.P1 = std::move(p1);
    entry.Amount = amount;
    return entry;
}

}  // namespace zktest
