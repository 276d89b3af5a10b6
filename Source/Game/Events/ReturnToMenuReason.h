#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// Why the player goes back to the menu.
enum class ReturnToMenuReason : int32_t {
    None = 0,
    LevelAbandoned = 1,
    LevelCompleted = 2,
    LevelFailed = 3,
};

}  // namespace game
