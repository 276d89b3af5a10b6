#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The level's resources. Saved as integers; the resource buildings share these numbers.
enum class ResourceType : int32_t {
    None = 0,
    Water = 1,
    Wood = 2,
    Iron = 3,
};

template <>
struct EnumNames<ResourceType> {
    static constexpr std::array<std::pair<ResourceType, std::string_view>, 4> Entries{{
        {ResourceType::None, "None"},
        {ResourceType::Water, "Water"},
        {ResourceType::Wood, "Wood"},
        {ResourceType::Iron, "Iron"},
    }};
};

}  // namespace game
