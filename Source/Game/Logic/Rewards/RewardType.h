#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// The kinds of reward. Only Currency, Token and Manager have entries.
enum class RewardType : int32_t {
    None = 0,
    Currency = 1,
    Token = 2,
    Gear = 3,
    Manager = 4,
    GearChest = 5,
};

template <>
struct EnumNames<RewardType> {
    static constexpr std::array<std::pair<RewardType, std::string_view>, 6> Entries{{
        {RewardType::None, "None"},
        {RewardType::Currency, "Currency"},
        {RewardType::Token, "Token"},
        {RewardType::Gear, "Gear"},
        {RewardType::Manager, "Manager"},
        {RewardType::GearChest, "GearChest"},
    }};
};

}  // namespace game
