#pragma once

#include <cstdint>

namespace game {

// What a building yields; also the kind of a cost entry.
enum class BuildingProductionType : int32_t {
    Resource = 0,
    Unit = 1,
    Currency = 2,
};

}  // namespace game
