/*
 * Checks how a list of stats becomes one integer power and how two lists are merged. Both tests of
 * results run tables of named cases, so a failure tells which row broke. The power cases also
 * count warnings, because bad table values must be reported as well as clamped. The merge cases
 * compare entries in order and then look at the inputs again, since the merge has to return a new
 * list and leave both sources as they were.
 */
#include "Source/Game/Battle/BattlePowerUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Tests/Support/EngineTest.h"

namespace {

using game::BattlePowerUtils;
using game::StatType;
using game::StatValueData;
using Stats = std::vector<StatValueData>;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The values the power is clamped to when the sum is too large or too small for 32 bits.
constexpr int32_t Top = std::numeric_limits<int32_t>::max();
constexpr int32_t Bottom = std::numeric_limits<int32_t>::min();

class BattlePowerUtilsTest : public zktest::EngineTest {};

struct PowerCase {
    std::string Name;
    Stats Input;
    int32_t Expected;
    // Whether the list is a table error that must be logged.
    bool Logged;
};

TEST_F(BattlePowerUtilsTest, PowerIsTheStatSumTimesAHundredRoundedHalfToEvenAndClampedToTheIntRange) {
    // Health is divided by 100 before summing: 250 health and 3.5 attack give 2.5 + 3.5 = 6, so
    // 600. The fractions 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and
    // go to the even 12 and 38. 2e7 gives 2000000000, still below 2147483647. Two entries of 3e38
    // exceed the float range together and clamp like any huge sum. Infinities of opposite sign add
    // up to NaN, which gives 0 whatever the other stats are.
    const std::vector<PowerCase> cases = {
        {"empty", {}, 0, false},
        {"health counts in hundreds", {{StatType::Health, 250}, {StatType::Attack, 3.5f}}, 600, false},
        {"12.5 rounds down to even", {{StatType::Attack, 0.125f}}, 12, false},
        {"37.5 rounds up to even", {{StatType::Attack, 0.375f}}, 38, false},
        {"every other stat counts whole",
         {{StatType::MoveSpeed, 1}, {StatType::AttackSpeed, 2}, {StatType::ProjectileSpeed, 3},
          {StatType::FireRange, 4}},
         1000,
         false},
        {"negative", {{StatType::Attack, -0.125f}}, -12, false},
        {"large but inside the range", {{StatType::Attack, 2e7f}}, 2000000000, false},
        {"huge", {{StatType::Attack, 3e36f}}, Top, true},
        {"huge negative", {{StatType::Health, -3e38f}}, Bottom, true},
        {"sum overflowing the float range", {{StatType::Attack, 3e38f}, {StatType::Attack, 3e38f}}, Top, true},
        {"infinite", {{StatType::Attack, Inf}}, Top, true},
        {"minus infinite", {{StatType::Attack, -Inf}}, Bottom, true},
        {"not a number", {{StatType::Health, 100}, {StatType::Attack, NaN}}, 0, true},
        {"infinities of both signs", {{StatType::Attack, Inf}, {StatType::FireRange, -Inf}}, 0, true},
    };
    for (const PowerCase& c : cases) {
        // Cleared for each case, so that the count below belongs to this row alone.
        Logs().Clear();
        EXPECT_EQ(BattlePowerUtils::GetPowerFromStats(c.Input), c.Expected) << c.Name;
        // Exactly one warning is expected per bad list, even when several of its entries are at
        // fault.
        EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), c.Logged ? 1u : 0u) << c.Name;
    }
}

TEST_F(BattlePowerUtilsTest, NotANumberAndOutOfRangeSayWhatThePowerBecomes) {
    BattlePowerUtils::GetPowerFromStats({{StatType::Attack, NaN}});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "the power is 0"));
    // 1e30 is finite, so it takes the clamping path and not the NaN one; the message names the
    // clamped value.
    BattlePowerUtils::GetPowerFromStats({{StatType::Attack, 1e30f}});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "outside the 32-bit range; the power is 2147483647"));
}

struct CombineCase {
    std::string Name;
    Stats First;
    Stats Second;
    Stats Expected;
};

TEST_F(BattlePowerUtilsTest, CombiningAddsToTheFirstEntryOfAStatOrAppendsAndChangesNeitherInput) {
    // In the first row Attack 1 is added to the existing Attack 2, giving 3 in its old place,
    // while MoveSpeed is new and goes to the end. Entries of the second list are applied one after
    // another, so a stat appended by one of them is found by the next: Attack 1 then Attack 2 on
    // an empty list end as a single Attack 3.
    const std::vector<CombineCase> cases = {
        {"adds and appends",
         {{StatType::Health, 100}, {StatType::Attack, 2}},
         {{StatType::Attack, 1}, {StatType::MoveSpeed, 3}},
         {{StatType::Health, 100}, {StatType::Attack, 3}, {StatType::MoveSpeed, 3}}},
        {"empty second is a copy", {{StatType::Attack, 2}}, {}, {{StatType::Attack, 2}}},
        {"empty first takes the second", {}, {{StatType::FireRange, 4}}, {{StatType::FireRange, 4}}},
        {"both empty", {}, {}, {}},
        {"only the first entry of a stat grows",
         {{StatType::Attack, 1}, {StatType::Attack, 1}},
         {{StatType::Attack, 2}},
         {{StatType::Attack, 3}, {StatType::Attack, 1}}},
        {"a stat twice in the second adds twice",
         {{StatType::Health, 10}},
         {{StatType::Health, 5}, {StatType::Health, 5}},
         {{StatType::Health, 20}}},
        {"an appended stat takes later entries of the second",
         {},
         {{StatType::Attack, 1}, {StatType::Attack, 2}},
         {{StatType::Attack, 3}}},
    };
    for (const CombineCase& c : cases) {
        // Separate copies go into the call, so that c still holds the untouched values to compare
        // them with afterwards.
        const Stats first = c.First;
        const Stats second = c.Second;
        const Stats result = BattlePowerUtils::GetCombinedStats(first, second);
        // Asserted, not expected, because the loop indexes both lists by the size of the result.
        ASSERT_EQ(result.size(), c.Expected.size()) << c.Name;
        for (size_t i = 0; i < result.size(); ++i) {
            // Order is part of the result: the first list's entries keep their places and new
            // stats follow in the order of the second.
            EXPECT_EQ(result[i].StatType, c.Expected[i].StatType) << c.Name << " entry " << i;
            EXPECT_EQ(result[i].StatValue, c.Expected[i].StatValue) << c.Name << " entry " << i;
        }
        ASSERT_EQ(first.size(), c.First.size()) << c.Name;
        ASSERT_EQ(second.size(), c.Second.size()) << c.Name;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].StatValue, c.First[i].StatValue) << c.Name << " first list, entry " << i;
        }
        for (size_t i = 0; i < second.size(); ++i) {
            EXPECT_EQ(second[i].StatValue, c.Second[i].StatValue) << c.Name << " second list, entry " << i;
        }
    }
}

}  // namespace
