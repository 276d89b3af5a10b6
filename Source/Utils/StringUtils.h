#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Math/Color.h"

namespace game {

// Colour tags of rich text, digit grouping and percentage texts.
class StringUtils {
public:
    // "<color=#{colour}>{message}</color>", every '#' taken out of the colour text.
    static std::string AddColorTag(std::string_view message, std::string_view color);
    // "<color=#RRGGBB>{tag}</color>".
    static std::string AddColorTag(const engine::Color& color, std::string_view tag);
    static std::string AddColorTag(std::string_view message, const engine::Color& color);
    // A number or any other value fmt can write, as its text.
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) static std::string
        AddColorTag(const T& message, std::string_view color) {
        return AddColorTag(std::string_view(fmt::format("{}", message)), color);
    }
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) static std::string
        AddColorTag(const T& message, const engine::Color& color) {
        return AddColorTag(std::string_view(fmt::format("{}", message)), color);
    }

    // Red, green and blue, each times 255 truncated to an integer, as two upper-case hex digits (a channel
    // beyond 0 to 1 writes as many digits as it needs); alpha is left out.
    static std::string GetColorHexString(const engine::Color& color);

    // Comma groups and point decimals ("en-US" numbers); decimals outside 0 to 99 are logged and clamped.
    static std::string GetNumberWithCommas(int32_t value, int numberDecimalDigits);
    // Groups of three split by a no-break space ("ru-RU" numbers), with the given decimals (callers pass 0).
    static std::string GetNumberWithSpaces(int32_t value, int numberDecimalDigits);
    static std::string GetNumberWithSpaces(double value, int numberDecimalDigits);
    static std::string GetStandardNumberWithSpaces(int64_t value);
    // Plain digits in the device's current culture.
    static std::string GetNumberWithLetters(int64_t value);

    // Whether the text holds a placeholder such as {0}.
    static bool HasPattern(std::string_view text);

    // "+" and the bonus as a percentage grouped with spaces: 0.15 gives "+15%".
    static std::string GetIncomeBonusText(float bonus);
};

}  // namespace game
