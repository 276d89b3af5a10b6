#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// How a level came to be loaded.
enum class LevelLoadType : int32_t {
    LoadLevel = 0,
    NextLevel = 1,
    RestartLevel = 2,
};

}  // namespace game
