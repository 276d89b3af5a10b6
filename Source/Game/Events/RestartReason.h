#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// Why a level restarts.
enum class RestartReason : int32_t {
    LevelFail = 0,
    LevelFailAdBonus = 1,
    PlayerRequest = 2,
};

}  // namespace game
