/*
 * Checks rounding to multiples of a step, as whole numbers and as decimal amounts, the refusal of
 * bad arguments, and the median. The tables fix the tie rule, the direction for negative values
 * and the limits of int.
 */
#include "Source/Utils/Round.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using Type = Round::Type;

TEST(RoundTest, RoundToIntTakesTheValueToAMultipleOfTheStep) {
    struct Case {
        float value;
        float step;
        Type type;
        int expected;
    };
    // The value is divided by the step, rounded and multiplied back: 25 / 10 = 2.5 goes to the
    // even 2 and gives 20. Up means towards positive infinity, so -21 becomes -20, and Down gives
    // -30. Results outside int stop at its limits.
    const Case cases[] = {
        {25, 10, Type::Nearest, 20},  // halves to even
        {35, 10, Type::Nearest, 40},
        {21, 10, Type::Up, 30},
        {29, 10, Type::Down, 20},
        {20, 10, Type::Up, 20},
        {-25, 10, Type::Nearest, -20},
        {-21, 10, Type::Up, -20},
        {-21, 10, Type::Down, -30},
        {2.5f, 1, Type::Nearest, 2},
        {3.5f, 1, Type::Nearest, 4},
        {14.49f, 1, Type::Nearest, 14},
        {0.25f, 0.5f, Type::Nearest, 0},  // 0.5, then made whole: halves to even
        {0.75f, 0.5f, Type::Nearest, 1},  // 1.0
        {1.25f, 0.5f, Type::Up, 2},       // 1.5, then up
        // Seven significant digits: 20.000001 is 20 to the decimal type, so it does not go up a step.
        {20.000001f, 10, Type::Up, 20},
        {3e9f, 1, Type::Nearest, INT_MAX},
        {-3e9f, 1, Type::Nearest, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round::RoundToInt(c.value, c.step, c.type), c.expected)
            << c.value << " step " << c.step << " type " << static_cast<int>(c.type);
    }
}

TEST(RoundTest, AmountIsExactInDecimals) {
    // In binary 0.7 / 0.1 falls just below 7, which would floor to 6 steps.
    EXPECT_DOUBLE_EQ(Round::Amount(0.7, 0.1, Type::Down), 0.7);
    EXPECT_DOUBLE_EQ(Round::Amount(0.3, 0.1, Type::Up), 0.3);
    // Ties go to the even number of steps: 0.35 is 3.5 steps and becomes 4, 0.45 is 4.5 and also
    // becomes 4.
    EXPECT_DOUBLE_EQ(Round::Amount(0.35, 0.1, Type::Nearest), 0.4);
    EXPECT_DOUBLE_EQ(Round::Amount(0.45, 0.1, Type::Nearest), 0.4);
    EXPECT_DOUBLE_EQ(Round::Amount(1234.5678, 0.01, Type::Nearest), 1234.57);
    EXPECT_DOUBLE_EQ(Round::Amount(10, 3, Type::Nearest), 9);
    EXPECT_DOUBLE_EQ(Round::Amount(4.5, 3, Type::Nearest), 6);
}

TEST(RoundTest, BadArgumentsAreRefused) {
    try {
        Round::RoundToInt(1, 1, static_cast<Type>(7));
        // Without this line a call that throws nothing would let the test pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown type: 7");
    }
    EXPECT_THROW(Round::Amount(1, 1, static_cast<Type>(-1)), std::invalid_argument);
    EXPECT_THROW(Round::RoundToInt(5, 0, Type::Nearest), std::invalid_argument);
    EXPECT_THROW(Round::Amount(5, 0, Type::Up), std::invalid_argument);
    // Dividing by a floating-point zero yields infinity, which has no nearest multiple.
    EXPECT_THROW(Round::RoundToInt(1.f / 0.f, 1, Type::Nearest), std::invalid_argument);
}

TEST(RoundTest, MedianOfOddAndEvenCounts) {
    EXPECT_EQ(Round::Median({}), 0);
    EXPECT_EQ(Round::Median({7}), 7);
    EXPECT_EQ(Round::Median({3, 1, 2}), 2);
    // The input need not be sorted. Here the middle values are 2 and 3, and their mean is 2.5; an
    // empty list gives 0 instead of an error.
    EXPECT_EQ(Round::Median({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(Round::Median({-1, 5}), 2);
}

}  // namespace
}  // namespace game
