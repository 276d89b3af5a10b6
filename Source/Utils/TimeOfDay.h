#pragma once

#include <cstdint>

namespace game {

// Parts of the day by the hour of the device's local time (DateTimeUtils::IsTimeOfDay).
enum class TimeOfDay : int32_t {
    Day = 0,      // 12 to 17
    Night = 1,    // 0 to 5
    Morning = 2,  // 6 to 11
    Evening = 3,  // 18 to 23
};

}  // namespace game
