#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The kinds of level in the levels table. 0 names no level type.
enum class LevelType : int32_t {
    Default = 1,
    BossLevel = 2,
};

template <>
struct EnumNames<LevelType> {
    static constexpr std::array<std::pair<LevelType, std::string_view>, 2> Entries{{
        {LevelType::Default, "Default"},
        {LevelType::BossLevel, "BossLevel"},
    }};
};

}  // namespace game
