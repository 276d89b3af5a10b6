#pragma once
// layer: leaf

#include <array>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

#include <cstdint>

namespace game {

// The currencies of the wallet. Saved as integers; never renumber.
enum class CurrencyType : int32_t {
    Soft = 0,
    Hard = 1,
};

template <>
struct EnumNames<CurrencyType> {
    static constexpr std::array<std::pair<CurrencyType, std::string_view>, 2> Entries{{
        {CurrencyType::Soft, "Soft"},
        {CurrencyType::Hard, "Hard"},
    }};
};

}  // namespace game
