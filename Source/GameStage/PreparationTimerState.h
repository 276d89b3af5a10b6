#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// Where the preparation countdown stands.
enum class PreparationTimerState : int32_t {
    WaitingForBuilding = 0,
    WaitingForWorkingBuilding = 1,
    Running = 2,
    WaitingForBattle = 3,
};

}  // namespace game
