#include "Source/Serialization/DateTimeText.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "Engine/Time/DeviceClock.h"

namespace game {

namespace {

using namespace std::chrono;

// 100-nanosecond steps: the finest the text holds.
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr std::string_view MinimumText = "0001-01-01T00:00:00";

// Reads exactly `count` decimal digits.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Ticks since 1970 to a DateTime, clamped to its range.
DateTime FromTicks(int64_t ticks) {
    constexpr int64_t MinTicks = duration_cast<Ticks>(DateTime::duration::min()).count() + 1;
    constexpr int64_t MaxTicks = duration_cast<Ticks>(DateTime::duration::max()).count() - 1;
    if (ticks <= MinTicks) {
        return DateTime::min();
    }
    if (ticks >= MaxTicks) {
        return DateTime::max();
    }
    return DateTime(duration_cast<DateTime::duration>(Ticks(ticks)));
}

}  // namespace

std::string DateTimeText::Format(DateTime time) {
    if (time == DateTime::min()) {
        return std::string(MinimumText);
    }
    const auto ticks = duration_cast<Ticks>(time.time_since_epoch());
    const auto day = floor<days>(ticks);
    const year_month_day date{sys_days(day)};
    const int64_t inDay = (ticks - duration_cast<Ticks>(day)).count();
    const int64_t seconds = inDay / 10'000'000;
    const int64_t fraction = inDay % 10'000'000;
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                  seconds / 3600, (seconds / 60) % 60, seconds % 60);
    if (fraction != 0) {
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        out += '.';
        out += digits;
    }
    return out;
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Days since 1970 fit easily; the ticks of year 1 fit in 64 bits too.
    int64_t ticks = duration_cast<Ticks>(sys_days(date).time_since_epoch()).count() +
                    ((hour * 60 + minute) * 60 + second) * int64_t{10'000'000};
    if (Expect(text, pos, '.')) {
        int64_t fraction = 0;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 7) {
                return std::nullopt;
            }
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        for (size_t k = digits; k < 7; ++k) {
            fraction *= 10;
        }
        ticks += fraction;
    }
    if (pos == text.size()) {
        return FromTicks(ticks);
    }
    if (Expect(text, pos, 'Z')) {
        return pos == text.size() ? std::optional(FromTicks(ticks)) : std::nullopt;
    }
    const char sign = text[pos++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    constexpr int64_t TicksPerMinute = int64_t{600'000'000};
    const int64_t offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes) * TicksPerMinute;
    return FromTicks(ticks - offset + engine::DeviceClock::ZoneOffset().count() * TicksPerMinute);
}

}  // namespace game
