#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The level backgrounds; the name picks the level template.
enum class LevelBgType : int32_t {
    Basic = 0,
    Snow = 1,
    DarkForest = 2,
};

template <>
struct EnumNames<LevelBgType> {
    static constexpr std::array<std::pair<LevelBgType, std::string_view>, 3> Entries{{
        {LevelBgType::Basic, "Basic"},
        {LevelBgType::Snow, "Snow"},
        {LevelBgType::DarkForest, "DarkForest"},
    }};
};

}  // namespace game
