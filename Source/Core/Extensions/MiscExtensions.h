#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Math/Color.h"

namespace game {

class MiscExtensions {
public:
    MiscExtensions() = delete;

    static engine::Color SetAlpha(engine::Color color, float a);
    // "#RRGGBB", upper case, each channel clamped to 0..1 and rounded to a byte; alpha dropped.
    static std::string GetColorTagString(engine::Color color);
    // "<color=" + color + ">" + s + "</color>"; an empty s stays empty.
    static std::string SetColorTag(std::string_view s, std::string_view color);

    // The hours, minutes and seconds of the span in seconds; whole days and fractions of a second are
    // dropped (1 day 2 h gives 7200). A negative span gives a negative count.
    template <class Rep, class Period>
    static int32_t GetCurrentDaySeconds(std::chrono::duration<Rep, Period> span) {
        const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
        return static_cast<int32_t>(seconds % 86400);
    }

    // The text cut to at most maxLength characters, counted as 16-bit units (a character outside the basic
    // plane counts two and is never cut in half). UTF-8 in and out; a negative length gives the empty text.
    static std::string Truncate(std::string_view s, int maxLength);
};

}  // namespace game
