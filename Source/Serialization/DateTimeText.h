#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Source/Utils/DateTimeUtils.h"

namespace game {

// How the saved records write a date-time: ISO 8601 text, date, T, time and the non-zero digits of the
// fraction (up to seven). A DateTime carries no zone, so none is written. DateTime's minimum stands for the
// calendar's first moment and is written "0001-01-01T00:00:00", the "never" of a new record.
class DateTimeText {
public:
    static std::string Format(DateTime time);
    // The form Format writes; a trailing Z is read as the same clock reading, an offset such as "+03:00" is
    // moved to the device's zone. Moments before or after what a DateTime holds are clamped to its range.
    // Nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace game
