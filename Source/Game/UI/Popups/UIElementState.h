#pragma once

#include <cstdint>

namespace game {

// Where a popup stands in its life cycle. Opening is immediate, so no popup sits in IsOpening; the queries
// still count it as open.
enum class UIElementState : int32_t {
    Closed = 0,
    Opened = 1,
    IsClosing = 2,
    IsOpening = 3,
};

}  // namespace game
