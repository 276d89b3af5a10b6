#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The number texts of the economy tables, read with the en-US rules whatever the device's language.
class EconomyNumbers {
public:
    EconomyNumbers() = delete;

    // Optional white space around, an optional sign, ASCII digits; nothing for anything else or a value
    // beyond 32 bits.
    static std::optional<int32_t> ParseInt(std::string_view text);

    // Optional white space around, an optional sign, digits with an optional point and decimals, an
    // optional exponent ("1.5e-3"); with allowThousands, commas may stand among the digits before the point
    // ("1,250.5"). Nothing for anything else. Values beyond the float range are infinite.
    static std::optional<float> ParseFloat(std::string_view text, bool allowThousands = false);

    // Space, tab, line feed, vertical tab, form feed, carriage return.
    static bool IsWhiteSpace(char c);
    // Empty or nothing but white space.
    static bool IsBlank(std::string_view text);
};

}  // namespace game
