#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// What a building yields; also the kind of a cost entry.
enum class BuildingProductionType : int32_t {
    Resource = 0,
    Unit = 1,
    Currency = 2,
};

template <>
struct EnumNames<BuildingProductionType> {
    static constexpr std::array<std::pair<BuildingProductionType, std::string_view>, 3> Entries{{
        {BuildingProductionType::Resource, "Resource"},
        {BuildingProductionType::Unit, "Unit"},
        {BuildingProductionType::Currency, "Currency"},
    }};
};

}  // namespace game
