#pragma once

#include <cstdint>
#include <vector>

namespace game {

// Rounding to a step, in exact decimal arithmetic, and the median.
class Round {
public:
    enum class Type : int32_t {
        Nearest = 0,  // halves to even
        Up = 1,
        Down = 2,
    };

    // The value taken to a multiple of the step. Each double counts as its 15 significant digits, as a
    // decimal number would hold it. A step of 0, a value that is not finite or an unknown type throws
    // std::invalid_argument.
    static double Amount(double value, double stepAmount, Type type);
    // The same for floats (7 significant digits each), then made a whole number by the same type; beyond
    // the int range the result is clamped.
    static int RoundToInt(float value, float stepAmount, Type type);
    // 0 for an empty list.
    static double Median(std::vector<float> values);
};

}  // namespace game
