/*
 * Checks the weighted random pick in two halves: the mapping from a given draw to an index, tested
 * with exact draws, and whole rolls on a seeded generator. A condition can take entries out of the
 * pick by index. Rolls use a fixed seed wherever the outcome depends on chance, so the counts
 * repeat from run to run.
 */
#include "Source/Utils/RandomUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

class RandomUtilTest : public zktest::StaticsTest {};

// The running totals are 1, 1 and 2. A draw of 1 stays with entry 0, and 2.5, past the end, still
// gives the last pickable entry.
TEST_F(RandomUtilTest, EveryDrawFallsOnAPickableEntry) {
    const std::vector<float> chances{1, 0, 1};
    struct Case {
        float draw;
        int expected;
    };
    // A draw on the first running total belongs to the first entry; the very total to the last
    // pickable one, never to nothing.
    const Case cases[] = {{0, 0}, {0.5f, 0}, {1, 0}, {1.0001f, 2}, {1.5f, 2}, {2, 2}, {2.5f, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomUtil::IndexForDraw({}, chances, c.draw), c.expected) << c.draw;
    }
    // A zero chance first is skipped even for a draw of 0.
    EXPECT_EQ(RandomUtil::IndexForDraw({}, std::vector<float>{0, 2}, 0), 1);
    // Entries meeting the condition count as zero.
    auto zeroFirst = [](int index) { return index == 0; };
    EXPECT_EQ(RandomUtil::IndexForDraw(zeroFirst, std::vector<float>{1, 1}, 0), 1);
    EXPECT_EQ(RandomUtil::IndexForDraw(zeroFirst, std::vector<float>{1, 1}, 1), 1);
    EXPECT_FLOAT_EQ(RandomUtil::TotalChance(zeroFirst, std::vector<float>{1, 1}), 1);
}

// A total reached after entry 0 already belongs to the next pickable entry. For {2, 3, 5} the
// totals are 2, 5 and 10: a draw of 2 gives 0, 5 gives 2, and 10, the end, stays with the last.
TEST_F(RandomUtilTest, ADrawOnALaterRunningTotalGoesToTheNextEntry) {
    struct Case {
        std::vector<float> chances;
        float draw;
        int expected;
    };
    const Case cases[] = {
        {{0, 1, 1}, 1, 2},  {{0, 1, 1}, 0, 1},    {{0, 1, 1}, 0.999f, 1}, {{2, 3, 5}, 5, 2},
        {{2, 3, 5}, 2, 0},  {{2, 3, 5}, 4.99f, 1}, {{2, 3, 5}, 10, 2},    {{2, 0, 3, 5}, 5, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RandomUtil::IndexForDraw({}, c.chances, c.draw), c.expected)
            << "draw " << c.draw << " over " << ::testing::PrintToString(c.chances);
    }
}

TEST_F(RandomUtilTest, NothingPickableGivesMinusOne) {
    EXPECT_EQ(RandomUtil::RollChances(std::vector<float>{}), -1);
    EXPECT_EQ(RandomUtil::RollChances(std::vector<float>{0, 0}), -1);
    // Negative, NaN and infinite chances count as zero, so they cannot spoil the total.
    EXPECT_EQ(RandomUtil::RollChances(std::vector<float>{-1, NAN, INFINITY}), -1);
    EXPECT_EQ(RandomUtil::RollChances([](int) { return true; }, std::vector<float>{1, 2}), -1);
}

TEST_F(RandomUtilTest, RollsFollowTheWeightsAndNeverPickAZeroChance) {
    engine::Random::InitState(7);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const int index = RandomUtil::RollChances(std::vector<float>{1, 0, 3, -2});
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        ++counts[index];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    // The weights add up to 4, as -2 counts as zero, so 4000 rolls should split 1000 to 3000. The
    // tolerance is over five standard deviations, each about 27.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[2], 3000, 150);
}

TEST_F(RandomUtilTest, TheConditionZeroesEntriesAndIsAskedOncePerEntry) {
    engine::Random::InitState(3);
    int asked = 0;
    auto skipEven = [&asked](int index) {
        ++asked;
        return index % 2 == 0;
    };
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomUtil::RollChances(skipEven, std::vector<float>{5, 1, 5}), 1);
    }
    // Exactly one question per entry and roll, so a condition that counts or has other effects
    // gives a predictable result.
    EXPECT_EQ(asked, 200 * 3);
}

TEST_F(RandomUtilTest, AnySequenceOfNumbersCanBeRolled) {
    engine::Random::InitState(11);
    // A list of doubles has no indexing, so the roll has to manage with plain iteration.
    const std::list<double> weights{0, 0, 2};
    EXPECT_EQ(RandomUtil::RollChances(weights), 2);
}

}  // namespace
}  // namespace game
