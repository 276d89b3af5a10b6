#pragma once

#include <cstdint>

namespace game {

// Strengths of haptic feedback; nothing selects a feedback by them yet.
enum class HapticFeedbackTypes : int32_t {
    LIGHT = 0,
    MEDIUM = 1,
    HEAVY = 2,
    SOFT = 3,
};

}  // namespace game
