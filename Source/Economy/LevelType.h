#pragma once

#include <cstdint>

namespace game {

// The kinds of level in the levels table. 0 names no level type.
enum class LevelType : int32_t {
    Default = 1,
    BossLevel = 2,
};

}  // namespace game
