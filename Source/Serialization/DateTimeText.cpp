#include "Source/Serialization/DateTimeText.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <iterator>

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

using TimePoint = SavedDateTime::TimePoint;

// Ticks since 1970 to a time point, clamped to its range.
TimePoint FromTicks(int64_t ticks) {
    constexpr int64_t MinTicks = duration_cast<Ticks>(TimePoint::duration::min()).count() + 1;
    constexpr int64_t MaxTicks = duration_cast<Ticks>(TimePoint::duration::max()).count() - 1;
    if (ticks <= MinTicks) {
        return TimePoint::min();
    }
    if (ticks >= MaxTicks) {
        return TimePoint::max();
    }
    return TimePoint(duration_cast<TimePoint::duration>(Ticks(ticks)));
}

void AppendReading(std::string& out, TimePoint time) {
    if (time == TimePoint::min()) {
        out += MinimumText;
        return;
    }
    const auto ticks = duration_cast<Ticks>(time.time_since_epoch());
    const auto day = floor<days>(ticks);
    const year_month_day date{sys_days(day)};
    const int64_t inDay = (ticks - duration_cast<Ticks>(day)).count();
    const int64_t seconds = inDay / 10'000'000;
    const int64_t fraction = inDay % 10'000'000;
    fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}",
                   static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                   static_cast<unsigned>(date.day()), seconds / 3600, (seconds / 60) % 60, seconds % 60);
    if (fraction != 0) {
        char digits[8];
        int64_t rest = fraction;
        for (int i = 6; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        size_t length = 7;
        while (digits[length - 1] == '0') {
            --length;
        }
        out += '.';
        out.append(digits, length);
    }
}

}  // namespace

std::string DateTimeText::Format(const SavedDateTime& time) {
    std::string out;
    Append(out, time);
    return out;
}

void DateTimeText::Append(std::string& out, const SavedDateTime& time) {
    AppendReading(out, time.Value);
    switch (time.Kind) {
        case DateTimeKind::Utc:
            out += 'Z';
            break;
        case DateTimeKind::Local: {
            const int64_t minutes = time.Offset.count();
            const int64_t size = minutes < 0 ? -minutes : minutes;
            fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", minutes < 0 ? '-' : '+', size / 60,
                           size % 60);
            break;
        }
        case DateTimeKind::Unspecified:
            break;
    }
}

std::optional<SavedDateTime> DateTimeText::Parse(std::string_view text) {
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
        return SavedDateTime(FromTicks(ticks));
    }
    if (Expect(text, pos, 'Z')) {
        return pos == text.size() ? std::optional(SavedDateTime::Utc(FromTicks(ticks))) : std::nullopt;
    }
    const char sign = text[pos++];
    int offsetHours = 0, offsetMinutes = 0;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    const int offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    return SavedDateTime::Local(FromTicks(ticks), std::chrono::minutes(offset));
}

}  // namespace game
