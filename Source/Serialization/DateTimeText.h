#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Source/Serialization/SavedDateTime.h"

namespace game {

// How the saved records write a date-time: ISO 8601 text, date, T, time and the non-zero digits of the
// fraction (up to seven), then the zone: "Z" for a UTC value, the offset ("+03:00") for a local one, nothing
// for an unspecified one. The time point's minimum stands for the calendar's first moment and is written
// with the year 1 ("0001-01-01T00:00:00" when unspecified), the "never" of a new record.
class DateTimeText {
public:
    static std::string Format(const SavedDateTime& time);
    // Appends what Format gives.
    static void Append(std::string& out, const SavedDateTime& time);
    // The form Format writes. The reading is kept as the text gives it, with its kind and offset: an offset
    // is never turned into another zone's reading. Moments before or after what a time point holds are
    // clamped to its range. Nothing for any other text.
    static std::optional<SavedDateTime> Parse(std::string_view text);
};

}  // namespace game
