#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// Rarities of power-ups; they pick colours and backgrounds only. Stored as integers; never renumber.
enum class RarityType : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythic = 5,
};

template <>
struct EnumNames<RarityType> {
    static constexpr std::array<std::pair<RarityType, std::string_view>, 6> Entries{{
        {RarityType::Common, "Common"},
        {RarityType::Uncommon, "Uncommon"},
        {RarityType::Rare, "Rare"},
        {RarityType::Epic, "Epic"},
        {RarityType::Legendary, "Legendary"},
        {RarityType::Mythic, "Mythic"},
    }};
};

}  // namespace game
