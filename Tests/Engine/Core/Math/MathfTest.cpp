/*
 * Pins the scalar helpers where a plausible implementation could differ: halves in rounding,
 * values too large for int, comparison near zero, angles across 360 and steps that could pass
 * their target. Most checks are single calls with a literal answer. SmoothDamp is the exception,
 * as it carries its velocity from call to call through a reference and is run as a simulation.
 */
#include "Engine/Core/Math/Mathf.h"

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, RoundingHalvesGoToEven) {
    struct Case {
        float in;
        int out;
    };
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {2.0f, 2},  {-7.0f, -7}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
        // Rounding -0.5f may give -0.0f, which still passes because -0.0f == 0.0f.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << "Round(" << c.in << ")";
    }
}

TEST(MathfTest, FloorAndCeilToIntHandleNegatives) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(1.999f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.001f), 2);
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    // NaN has no nearest int and compares false with both limits, so it needs its own answer, 0.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, ApproximatelyEdgeCases) {
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, -0.0f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Relative for large values: one float step at 1e6 is well inside 1e-6 relative.
    EXPECT_TRUE(Mathf::Approximately(1e6f, std::nextafter(1e6f, 2e6f)));
    // The tolerance here is 1e6 * 1e-6 = 1, so a gap of 2 is outside it, while the single step
    // tested above is only 0.0625.
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    // Near zero the floor is a few denormals, not an absolute 1e-6.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 4));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // The floor itself is excluded: a gap of 4 epsilons passes and one of 8 does not.
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::Epsilon * 8));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_LT(Mathf::Epsilon, std::numeric_limits<float>::min());
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(-9.0f, -10.0f, 3.0f), -10.0f);
}

TEST(MathfTest, LerpClampsAndInverseLerpInverts) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    // Equal ends would mean dividing by 4 - 4 style zero width, so the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Both ways round are equally short at a half turn; the positive one is chosen.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is 350 + 20 * 0.5 = 360 and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value climbs to 2 and comes back, so 3 gives 2 - 1 = 1. At 5 a new climb has begun at 4,
    // giving 1 again.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
}

TEST(MathfTest, SmoothDampSettlesOnTargetWithoutPassingIt) {
    float value = 0, velocity = 0;
    // 600 steps of 1/60 are ten seconds, far longer than the 0.3 smoothing time.
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // maxSpeed caps the speed.
    value = 0;
    velocity = 0;
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f, 1.0f / 60);
    EXPECT_LE(velocity, 1.0f + 1e-4f);
    // A zero step changes nothing.
    float v = 2;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 10.0f, v, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(v, 2.0f);
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(1023));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 1 << 30 is the largest power of two an int can hold. Anything above it has no answer, so the
    // call throws rather than overflow.
    EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
    EXPECT_THROW(Mathf::NextPowerOfTwo((1 << 30) + 1), std::out_of_range);
}

}  // namespace
}  // namespace engine
