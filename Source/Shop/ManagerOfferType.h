#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The purchasable managers. Saved as integers in the progress and installation records.
enum class ManagerOfferType : int32_t {
    AdsOff = 1,
};

template <>
struct EnumNames<ManagerOfferType> {
    static constexpr std::array<std::pair<ManagerOfferType, std::string_view>, 1> Entries{{
        {ManagerOfferType::AdsOff, "AdsOff"},
    }};
};

}  // namespace game
