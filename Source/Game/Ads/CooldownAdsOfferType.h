#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The shop offers that a rewarded video can pay for a few times a day. Saved as dictionary keys by name.
enum class CooldownAdsOfferType : int32_t {
    SoftCurrency = 0,
    FreeChest = 1,
    HeroExp = 2,
    HeroUpgrade = 3,
};

template <>
struct EnumNames<CooldownAdsOfferType> {
    static constexpr std::array<std::pair<CooldownAdsOfferType, std::string_view>, 4> Entries{{
        {CooldownAdsOfferType::SoftCurrency, "SoftCurrency"},
        {CooldownAdsOfferType::FreeChest, "FreeChest"},
        {CooldownAdsOfferType::HeroExp, "HeroExp"},
        {CooldownAdsOfferType::HeroUpgrade, "HeroUpgrade"},
    }};
};

}  // namespace game
