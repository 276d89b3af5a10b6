#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// The two kinds of battle characters.
enum class CharacterType : int32_t {
    Hero = 1,
    Enemy = 2,
};

template <>
struct EnumNames<CharacterType> {
    static constexpr std::array<std::pair<CharacterType, std::string_view>, 2> Entries{{
        {CharacterType::Hero, "Hero"},
        {CharacterType::Enemy, "Enemy"},
    }};
};

}  // namespace game
