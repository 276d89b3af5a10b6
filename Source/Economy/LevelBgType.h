#pragma once

#include <cstdint>

namespace game {

// The level backgrounds; the name picks the level template.
enum class LevelBgType : int32_t {
    Basic = 0,
    Snow = 1,
    DarkForest = 2,
};

}  // namespace game
