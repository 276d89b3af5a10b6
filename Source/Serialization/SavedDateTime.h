#pragma once
// layer: leaf

#include <chrono>
#include <cstdint>

namespace game {

// What the clock reading of a saved date-time stands for.
enum class DateTimeKind : uint8_t {
    // A reading with no zone attached; what records made before the kind was kept hold.
    Unspecified = 0,
    Utc = 1,
    // A reading on a local clock, taken at the zone offset kept with it.
    Local = 2,
};

// A date-time as the saved records keep it: the clock reading, its kind and, for a local reading, the zone
// offset it was taken at. The text keeps all three ("...Z", "...+03:00", no zone), so a value is written
// back exactly as it was read. The default value, the calendar's first moment with no zone, is the
// "never" of a new record.
struct SavedDateTime {
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Value = TimePoint::min();
    DateTimeKind Kind = DateTimeKind::Unspecified;
    // Local readings only: local time minus UTC.
    std::chrono::minutes Offset{0};

    SavedDateTime() = default;
    // A reading with no zone.
    SavedDateTime(TimePoint value) : Value(value) {}

    static SavedDateTime Utc(TimePoint utc) { return {utc, DateTimeKind::Utc, std::chrono::minutes(0)}; }
    static SavedDateTime Local(TimePoint reading, std::chrono::minutes offset) {
        return {reading, DateTimeKind::Local, offset};
    }

    // The moment on the UTC scale: a local reading less its offset; any other reading as it stands.
    // Clamped to the time point's range.
    TimePoint ToUniversal() const {
        if (Kind != DateTimeKind::Local || Offset.count() == 0) {
            return Value;
        }
        const auto offset = std::chrono::duration_cast<TimePoint::duration>(Offset);
        if (offset > TimePoint::duration::zero() && Value < TimePoint::min() + offset) {
            return TimePoint::min();
        }
        if (offset < TimePoint::duration::zero() && Value > TimePoint::max() + offset) {
            return TimePoint::max();
        }
        return Value - offset;
    }

    bool operator==(const SavedDateTime&) const = default;

private:
    SavedDateTime(TimePoint value, DateTimeKind kind, std::chrono::minutes offset)
        : Value(value), Kind(kind), Offset(offset) {}
};

}  // namespace game
