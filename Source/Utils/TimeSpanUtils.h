#pragma once

#include <string>

#include "Source/Utils/DateTime.h"

namespace game {

// Texts of durations for timers. A span's parts are whole days, hours 0 to 23, minutes and seconds 0 to
// 59; the fraction of a second is dropped. A span below zero reads as zero: a timer that has run out shows
// no time left.
class TimeSpanUtils {
public:
    // "1d 02:03:04", "2h:03m:04s", "03m:04s".
    static std::string TimeSpanToString(TimeSpan span);
    // "1d 02h", "2h 03m", "03m 04s", "04s".
    static std::string TimeSpanToHhMm(TimeSpan span);
    // "1d 02h", "02h 03m", "03m 04s", "04s".
    static std::string TimeSpanToHhMmLocalized(TimeSpan span);
    // "26h", "26h5m", "5m"; under a minute the empty text, or "< 1m" when showZeroMinutes is set.
    static std::string TimeSpanToShortFormatLocalized(TimeSpan span, bool showZeroMinutes);
};

}  // namespace game
