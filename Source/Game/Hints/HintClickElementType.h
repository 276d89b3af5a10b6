#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// The kinds of interface elements a click hint can point at. The names are the base of the registration ids.
enum class HintClickElementType : int32_t {
    None = 0,
    CurrencyPanel = 1,
    BuyHardCurrency = 2,
};

template <>
struct EnumNames<HintClickElementType> {
    static constexpr std::array<std::pair<HintClickElementType, std::string_view>, 3> Entries{{
        {HintClickElementType::None, "None"},
        {HintClickElementType::CurrencyPanel, "CurrencyPanel"},
        {HintClickElementType::BuyHardCurrency, "BuyHardCurrency"},
    }};
};

}  // namespace game
