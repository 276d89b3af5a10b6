#pragma once

#include <cstdint>

namespace game {

// The level's resources. Saved as integers; the resource buildings share these numbers.
enum class ResourceType : int32_t {
    None = 0,
    Water = 1,
    Wood = 2,
    Iron = 3,
};

}  // namespace game
