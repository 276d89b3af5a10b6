#pragma once

#include <cstdint>

namespace game {

// The transitions a popup's animations play.
enum class UITransitionTrigger : int32_t {
    Open = 0,
    Close = 1,
};

}  // namespace game
