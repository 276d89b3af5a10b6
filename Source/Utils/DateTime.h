#pragma once
// layer: leaf

#include <chrono>

namespace game {

// A date-time: a point on the device clock's scale. Whether it reads as UTC or as local time is up to the
// code holding it (the device clock gives both). Nanosecond ticks in 64 bits: years 1678 to 2262.
using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::system_clock::duration;

}  // namespace game
