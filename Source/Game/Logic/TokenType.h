#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The token kinds of the token wallet. Saved as integers; never renumber.
enum class TokenType : int32_t {
    GearShard = 0,
    HeroExp = 1,
    PrisonToken = 2,
    SpikesToken = 3,
    Dust = 4,
    DailyQuestToken = 5,
    Unknown = -1,
};

template <>
struct EnumNames<TokenType> {
    static constexpr std::array<std::pair<TokenType, std::string_view>, 7> Entries{{
        {TokenType::GearShard, "GearShard"},
        {TokenType::HeroExp, "HeroExp"},
        {TokenType::PrisonToken, "PrisonToken"},
        {TokenType::SpikesToken, "SpikesToken"},
        {TokenType::Dust, "Dust"},
        {TokenType::DailyQuestToken, "DailyQuestToken"},
        {TokenType::Unknown, "Unknown"},
    }};
};

}  // namespace game
