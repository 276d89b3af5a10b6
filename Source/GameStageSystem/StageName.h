#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// The identifiers of the top-level stages.
enum class StageName : int32_t {
    Loading = 0,
    Transition = 1,
    Gameplay = 2,
    Meta = 3,
};

}  // namespace game
