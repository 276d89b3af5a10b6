/*
 * Turns durations into timer texts. Split cuts a span into parts, and the public methods choose
 * their format by which parts are above zero; the two HhMm forms share one helper.
 */
#include "Source/Utils/TimeSpanUtils.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

namespace {

struct Parts {
    int64_t Days = 0;
    int64_t Hours = 0;
    int64_t Minutes = 0;
    int64_t Seconds = 0;
    int64_t TotalHours = 0;
    int64_t TotalMinutes = 0;
};

Parts Split(TimeSpan span) {
    // The cast cuts towards zero, so 1.9 seconds count as 1, and the clamp comes before the
    // divisions so that no part can be negative.
    const int64_t total =
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(span).count());
    Parts p;
    // 93784 seconds give 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, with
    // TotalHours 26.
    p.Days = total / 86400;
    p.Hours = total / 3600 % 24;
    p.Minutes = total / 60 % 60;
    p.Seconds = total % 60;
    p.TotalHours = total / 3600;
    p.TotalMinutes = total / 60;
    return p;
}

// The two largest parts; the two forms differ only in the digits of the hours under a day.
std::string HhMm(TimeSpan span, int hourDigits) {
    const Parts p = Split(span);
    if (p.Days > 0) {
        return fmt::format("{:01}d {:02}h", p.Days, p.Hours);
    }
    if (p.TotalHours > 0) {
        // The inner braces take hourDigits as the width: 2 hours read "2h" with 1 and "02h" with
        // 2.
        return fmt::format("{:0{}}h {:02}m", p.Hours, hourDigits, p.Minutes);
    }
    if (p.TotalMinutes > 0) {
        return fmt::format("{:02}m {:02}s", p.Minutes, p.Seconds);
    }
    return fmt::format("{:02}s", p.Seconds);
}

}  // namespace

std::string TimeSpanUtils::TimeSpanToString(TimeSpan span) {
    const Parts p = Split(span);
    if (p.Days > 0) {
        return fmt::format("{:01}d {:02}:{:02}:{:02}", p.Days, p.Hours, p.Minutes, p.Seconds);
    }
    if (p.TotalHours > 0) {
        return fmt::format("{:01}h:{:02}m:{:02}s", p.Hours, p.Minutes, p.Seconds);
    }
    return fmt::format("{:02}m:{:02}s", p.Minutes, p.Seconds);
}

std::string TimeSpanUtils::TimeSpanToHhMm(TimeSpan span) {
    return HhMm(span, 1);
}

std::string TimeSpanUtils::TimeSpanToHhMmLocalized(TimeSpan span) {
    return HhMm(span, 2);
}

std::string TimeSpanUtils::TimeSpanToShortFormatLocalized(TimeSpan span, bool showZeroMinutes) {
    const Parts p = Split(span);
    // Days are folded back into hours, so 1 day and 2 hours give 26.
    const int64_t hours = p.Days * 24 + p.Hours;
    std::string text;
    if (hours > 0) {
        text += fmt::format("{}h", hours);
    }
    if (p.Minutes > 0) {
        text += fmt::format("{}m", p.Minutes);
    }
    if (showZeroMinutes && text.empty()) {
        return "< 1m";
    }
    return text;
}

}  // namespace game
