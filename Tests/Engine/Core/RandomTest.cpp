/*
 * Tests the shared random generator in three ways: pinned outputs for known seeds, statistical
 * checks over many draws, and exact checks at the extreme outputs. The generator's state is
 * static, so each test seeds it or sets its state before drawing, and each draw moves it on. The
 * extremes are too rare to wait for, so StateYielding builds a state whose next output is the
 * lowest or highest word.
 */
#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <map>
#include <vector>

namespace engine {
namespace {

class RandomTest : public zktest::StaticsTest {
protected:
    // A state whose next output is the given word. With the top five bits clear the output rotation
    // is zero, so the output is bits 27..58 of word ^ (word >> 18); solve those bits from the top down.
    static Random::State StateYielding(uint32_t output) {
        uint64_t word = 0;
        for (int bit = 58; bit >= 27; --bit) {
            uint64_t wanted = (output >> (bit - 27)) & 1u;
            // Bits above 63 count as zero. Going downwards, bit + 18 has already been settled: bit
            // 40, for instance, depends on bit 58. For output 0xFFFFFFFF this sets bits 41 to 58
            // and leaves 27 to 40 clear, because the shifted copy supplies those ones.
            uint64_t shiftedIn = bit + 18 <= 63 ? (word >> (bit + 18)) & 1u : 0;
            word |= (wanted ^ shiftedIn) << bit;
        }
        return Random::State{word};
    }

    // Advances the shared generator by count outputs, so two calls in a row return consecutive
    // stretches of one sequence.
    static std::vector<uint32_t> Draws(int count) {
        std::vector<uint32_t> values;
        for (int i = 0; i < count; ++i) {
            values.push_back(Random::NextUInt());
        }
        return values;
    }
};

// Pinned so that any change to the generator, which would change every seeded run, is caught.
TEST_F(RandomTest, SeedGivesPinnedSequence) {
    Random::InitState(0);
    EXPECT_EQ(Draws(5),
              (std::vector<uint32_t>{3894649422u, 2055130073u, 2315086854u, 2925816488u, 3443325253u}));
    Random::InitState(42);
    EXPECT_EQ(Draws(5),
              (std::vector<uint32_t>{3270867926u, 1795671209u, 1924641435u, 1143034755u, 4121910957u}));

    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) {
        ints.push_back(Random::Range(0, 100));
    }
    // Each value is the matching output above scaled down by 2^32: 3270867926 * 100 / 2^32 is
    // 76.15, which gives 76.
    EXPECT_EQ(ints, (std::vector<int>{76, 41, 44, 26, 95}));

    Random::InitState(42);
    EXPECT_FLOAT_EQ(Random::Value(), 0.761558294f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.418087274f);

    Random::InitState(42);
    Vector2 point = Random::InsideUnitCircle();
    // The two values pinned above, mapped from 0..1 to -1..1: 2 * 0.761558 - 1 = 0.523117 for x,
    // and 2 * 0.418087 - 1 = -0.163825 for y.
    EXPECT_FLOAT_EQ(point.x, 0.523116589f);
    EXPECT_FLOAT_EQ(point.y, -0.163825452f);
}

TEST_F(RandomTest, ResetIsSeedZero) {
    Random::InitState(7);
    Random::NextUInt();
    Random::Reset();
    auto afterReset = Draws(3);
    Random::InitState(0);
    EXPECT_EQ(afterReset, Draws(3));
}

TEST_F(RandomTest, SavedStateReplaysTheSequence) {
    Random::InitState(1234);
    Draws(10);
    Random::State saved = Random::GetState();
    auto first = Draws(20);
    // Moves the generator elsewhere, so the replay below can only come from the restored state.
    Random::InitState(99);
    Random::SetState(saved);
    EXPECT_EQ(Random::GetState(), saved);
    EXPECT_EQ(Draws(20), first);
}

TEST_F(RandomTest, DifferentSeedsGiveDifferentSequences) {
    Random::InitState(1);
    auto one = Draws(4);
    Random::InitState(2);
    EXPECT_NE(one, Draws(4));
}

TEST_F(RandomTest, IntRangeStaysBetweenBounds) {
    struct Case {
        int a;
        int b;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {0, 10, 0, 9},     // upper bound excluded
        {-3, 2, -3, 1},    // across zero
        {10, 0, 1, 10},    // reversed: (b, a]
        {5, 6, 5, 5},      // one value
        {6, 5, 6, 6},      // one value, reversed
        {-7, -7, -7, -7},  // equal bounds give a
    };
    Random::InitState(5);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = Random::Range(c.a, c.b);
            ASSERT_GE(value, c.lowest) << c.a << ".." << c.b;
            ASSERT_LE(value, c.highest) << c.a << ".." << c.b;
            ++seen[value];
        }
        // Every allowed value turns up, the bounds included.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, IntRangeHandlesTheWholeIntSpan) {
    Random::InitState(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so the span has to be
        // computed in a wider or unsigned type.
        int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_NE(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
        EXPECT_NE(Random::Range(INT_MAX, INT_MIN), INT_MIN);
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, IntRangeAtTheLargestOutputStaysBelowTheUpperBound) {
    Random::State top = StateYielding(0xFFFFFFFFu);
    Random::SetState(top);
    // Confirms that StateYielding works before the bounds below rely on it. Drawing uses the state
    // up, which is why it is set again before each call.
    ASSERT_EQ(Random::NextUInt(), 0xFFFFFFFFu);

    Random::SetState(top);
    EXPECT_EQ(Random::Range(0, 10), 9);
    Random::SetState(top);
    // The reversed range counts down from its first argument: 10 - 9 = 1, so the excluded 0 is not
    // reached.
    EXPECT_EQ(Random::Range(10, 0), 1);
    Random::SetState(top);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST_F(RandomTest, IntRangeIsEvenlySpread) {
    Random::InitState(11);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<size_t>(Random::Range(0, 6))];
    }
    for (int count : counts) {
        // The expected count is 10000 with a margin of 1000, while chance alone strays by about
        // 91.
        EXPECT_NEAR(count, draws / 6, draws / 60);
    }
}

TEST_F(RandomTest, ValueReachesBothEnds) {
    Random::SetState(StateYielding(0u));
    EXPECT_EQ(Random::Value(), 0.0f);
    Random::SetState(StateYielding(0xFFFFFFFFu));
    EXPECT_EQ(Random::Value(), 1.0f);
}

TEST_F(RandomTest, FloatRangeReachesBothBoundsExactly) {
    struct Case {
        float a;
        float b;
    };
    // In float, a + (b - a) can miss b by rounding, and FLT_MAX - -FLT_MAX overflows to infinity.
    // Both bounds must still come out exactly.
    const Case cases[] = {{-2.5f, 7.25f}, {0.1f, 0.7f}, {7.25f, -2.5f}, {3.0f, 3.0f}, {-FLT_MAX, FLT_MAX}};
    for (const auto& c : cases) {
        Random::SetState(StateYielding(0u));
        EXPECT_EQ(Random::Range(c.a, c.b), c.a);
        Random::SetState(StateYielding(0xFFFFFFFFu));
        EXPECT_EQ(Random::Range(c.a, c.b), c.b);
    }
}

TEST_F(RandomTest, FloatRangeStaysBetweenBounds) {
    struct Case {
        float a;
        float b;
    };
    const Case cases[] = {
        {-2.5f, 7.25f}, {0.1f, 0.7f}, {7.25f, -2.5f}, {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f}};
    Random::InitState(8);
    for (const auto& c : cases) {
        float lowest = std::min(c.a, c.b);
        float highest = std::max(c.a, c.b);
        float sum = 0;
        for (int i = 0; i < 2000; ++i) {
            float value = Random::Range(c.a, c.b);
            ASSERT_GE(value, lowest);
            ASSERT_LE(value, highest);
            // Dividing before adding keeps the sum finite for values near FLT_MAX.
            sum += value / 2000;
        }
        // Spread over the range, not stuck at one end.
        if (highest < FLT_MAX) {
            EXPECT_NEAR(sum, lowest + (highest - lowest) / 2, (highest - lowest) / 10);
        }
    }
}

TEST_F(RandomTest, InsideUnitCircleCoversTheDisc) {
    Random::InitState(21);
    int quadrants[4] = {};
    int outerRing = 0;
    for (int i = 0; i < 4000; ++i) {
        Vector2 p = Random::InsideUnitCircle();
        // Computed in double, where the product of two floats is exact, so a point just outside
        // the circle is not rounded onto it.
        ASSERT_LE(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y, 1.0);
        // Bit 0 of the index records the sign of x and bit 1 that of y.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        if (p.x * p.x + p.y * p.y > 0.25f) {
            ++outerRing;
        }
    }
    for (int count : quadrants) {
        EXPECT_NEAR(count, 1000, 150);
    }
    // Uniform over the area: three quarters of the points lie beyond radius 0.5.
    EXPECT_NEAR(outerRing, 3000, 150);
}

}  // namespace
}  // namespace engine
