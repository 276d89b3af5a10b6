#pragma once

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

}  // namespace game
