/*
 * Checks the easing functions at their ends, at known points between and by name, and then the
 * sampled curve's interpolation. Both are plain calculations, so no engine fixture is needed.
 */
#include "Engine/Tween/Ease.h"

#include <gtest/gtest.h>

#include "Engine/Tween/SampledCurve.h"

namespace engine {
namespace {

// Written out by hand: a new kind is covered by the loops below only once it is added here.
constexpr Ease AllEases[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::OutCubic, Ease::OutQuint,
                             Ease::OutBack, Ease::OutBounce, Ease::InOutSine, Ease::Curve,    Ease::InBack};

TEST(EaseTest, EveryKindStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact comparison on purpose, since rounding at the ends would leave a finished value
        // slightly off its target.
        EXPECT_EQ(EvaluateEase(ease, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1), 1.0f);
        // Outside [0, 1] the progress is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, ShapesBetweenTheEnds) {
    struct Case {
        Ease Kind;
        float T;
        float Expected;
    };
    // The Out kinds mirror the In kinds: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InBack at 0.5
    // is 1 - 1.0876975. InOutSine at 0.25 is (1 - cos(pi/4)) / 2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
        {Ease::InBack, 0.5f, -0.0876975f},  // pulls back first
        {Ease::Curve, 0.4f, 0.4f},          // without a curve: linear
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.Kind)) + " at " + std::to_string(c.T));
        EXPECT_NEAR(EvaluateEase(c.Kind, c.T), c.Expected, 1e-5f);
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease ease : AllEases) {
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_FALSE(ParseEase("Bouncy").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

TEST(SampledCurveTest, LinearBetweenSamplesFlatOutside) {
    // Deliberately out of order: evaluation does not rely on sorting.
    SampledCurve curve({{1, 0}, {0, 0}, {0.5f, 2}});
    struct Case {
        float Time;
        float Expected;
    };
    // 0.25 lies halfway between the samples (0, 0) and (0.5, 2), giving 1. Times before the first
    // or after the last sample take the nearest end's value.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 1}, {0.5f, 2}, {0.75f, 1}, {1, 0}, {3, 0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.Time), c.Expected) << "at " << c.Time;
    }
    // A curve without samples gives 0, and one with a single sample gives that value everywhere.
    EXPECT_EQ(SampledCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SampledCurve({{0.2f, 7}}).Evaluate(0.9f), 7.0f);
}

}  // namespace
}  // namespace engine
