#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// The phases of a drag as the activation zone's drag announces them.
enum class DragState : int32_t {
    None = 0,
    Start = 1,
    Dragging = 2,
    End = 3,
};

}  // namespace game
