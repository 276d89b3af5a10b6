/*
 * Gives each reason for a balance change a fixed number and a text name. The enum and the
 * EnumNames table list the same 17 entries, so a new reason has to be added to both.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// Why a currency or token balance changes; passed on to analytics.
enum class OperationSourceType : int32_t {
    // With the numbers written out, moving an enumerator doesn't change its value.
    Unknown = 0,
    Building = 1,
    IAP = 2,
    RegularShop = 3,
    Shop = 4,
    DailyReward = 5,
    LevelComplete = 6,
    LevelFail = 7,
    ShopAd = 8,
    LevelCompleteAd = 9,
    LevelFailAd = 10,
    LevelStart = 11,
    PowerUpReroll = 12,
    PowerUpSkip = 13,
    PowerUpPurchase = 14,
    AdBonus = 15,
    ActivationZoneUpgrade = 16,
};

template <>
struct EnumNames<OperationSourceType> {
    // The count is part of the type: an 18th entry doesn't compile until it is raised, while a
    // count raised without an entry leaves a last pair of Unknown and an empty name.
    static constexpr std::array<std::pair<OperationSourceType, std::string_view>, 17> Entries{{
        {OperationSourceType::Unknown, "Unknown"},
        {OperationSourceType::Building, "Building"},
        {OperationSourceType::IAP, "IAP"},
        {OperationSourceType::RegularShop, "RegularShop"},
        {OperationSourceType::Shop, "Shop"},
        {OperationSourceType::DailyReward, "DailyReward"},
        {OperationSourceType::LevelComplete, "LevelComplete"},
        {OperationSourceType::LevelFail, "LevelFail"},
        {OperationSourceType::ShopAd, "ShopAd"},
        {OperationSourceType::LevelCompleteAd, "LevelCompleteAd"},
        {OperationSourceType::LevelFailAd, "LevelFailAd"},
        {OperationSourceType::LevelStart, "LevelStart"},
        {OperationSourceType::PowerUpReroll, "PowerUpReroll"},
        {OperationSourceType::PowerUpSkip, "PowerUpSkip"},
        {OperationSourceType::PowerUpPurchase, "PowerUpPurchase"},
        {OperationSourceType::AdBonus, "AdBonus"},
        {OperationSourceType::ActivationZoneUpgrade, "ActivationZoneUpgrade"},
    }};
};

}  // namespace game
