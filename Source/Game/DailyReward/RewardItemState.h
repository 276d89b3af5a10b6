#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The state of one day of the daily rewards. Saved as integers; never renumber.
enum class RewardItemState : int32_t {
    NotClaimed = 0,
    CanClaim = 1,
    IsClaimed = 2,
};

template <>
struct EnumNames<RewardItemState> {
    static constexpr std::array<std::pair<RewardItemState, std::string_view>, 3> Entries{{
        {RewardItemState::NotClaimed, "NotClaimed"},
        {RewardItemState::CanClaim, "CanClaim"},
        {RewardItemState::IsClaimed, "IsClaimed"},
    }};
};

}  // namespace game
