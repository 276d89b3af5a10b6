/*
 * Checks the arithmetic of timed damage without a battle: steps in seconds are passed by hand, and
 * the calls answer whether a tick fell due. DamageOverTimeData has a total, its damage times its
 * tick count, and is completed once that is dealt. PoisonDamageData has no end and waits a full
 * delay before its first tick. Values that cannot be used are logged as errors and must then deal
 * nothing.
 */
#include "Source/Game/Battle/DamageOverTimeData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Tests/Support/EngineTest.h"

namespace {

using game::DamageOverTimeData;
using game::PoisonDamageData;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class DamageOverTimeDataTest : public zktest::EngineTest {};

// The damage of each step: 0 when no tick was due.
std::vector<float> Ticks(DamageOverTimeData& data, const std::vector<float>& steps) {
    std::vector<float> ticks;
    for (const float step : steps) {
        // Damage is read right after the call that reported a tick, because the last tick may be
        // cut: 10 damage with 2.5 ticks gives 10, 10 and then 5.
        ticks.push_back(data.TryApplyDamage(step) ? data.Damage : 0.0f);
    }
    return ticks;
}

TEST_F(DamageOverTimeDataTest, TicksAtOnceThenEveryDelayUntilTheTotalIsDealt) {
    struct Case {
        std::string Name;
        float Damage, TickCount, Delay;
        std::vector<float> Steps;
        std::vector<float> Expected;
    };
    // In the first row the step of 0.016 ticks at once, 0.5 + 0.5 and 0.25 + 0.75 each fill the
    // delay of 1, and with 30 dealt the last two steps give nothing. In the last row NaN, -3 and
    // infinity leave the gathered time as it was, so the second tick waits for the final 1.
    const std::vector<Case> cases = {
        {"three whole ticks", 10, 3, 1, {0.016f, 0.5f, 0.5f, 0.25f, 0.75f, 1, 1}, {10, 0, 10, 0, 10, 0, 0}},
        {"a part tick is cut to what is left", 10, 2.5f, 1, {0.1f, 1, 1, 1}, {10, 10, 5, 0}},
        {"a long step still ticks once", 10, 3, 1, {0.1f, 5}, {10, 10}},
        {"no delay ticks every step", 4, 3, 0, {0, 0, 0, 0}, {4, 4, 4, 0}},
        {"no ticks deal nothing", 10, 0, 1, {1, 1}, {0, 0}},
        {"no damage deals nothing", 0, 5, 1, {1, 1}, {0, 0}},
        {"a step that is no number adds no time", 10, 3, 1, {0.1f, NaN, -3, Inf, 1}, {10, 0, 0, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DamageOverTimeData data(c.Damage, c.TickCount, c.Delay);
        EXPECT_EQ(Ticks(data, c.Steps), c.Expected);
    }
}

TEST_F(DamageOverTimeDataTest, IsCompletedOnceTheTotalIsDealt) {
    DamageOverTimeData data(10, 3, 1);
    EXPECT_FALSE(data.IsCompleted());
    // A step of zero is enough for the first tick, so two more steps of a full delay reach the
    // total of 3 x 10.
    data.TryApplyDamage(0);
    data.TryApplyDamage(1);
    EXPECT_FALSE(data.IsCompleted());
    data.TryApplyDamage(1);
    EXPECT_TRUE(data.IsCompleted());
    EXPECT_FLOAT_EQ(data.DamageDealt(), 30);
    EXPECT_FALSE(data.TryApplyDamage(10)) << "nothing after the end";
}

// Summing equal float ticks often falls a hair short of their float product; that hair is no extra tick.
TEST_F(DamageOverTimeDataTest, FloatRoundingAddsNoSliverTick) {
    for (const float damage : {0.3f, 0.7f, 1.1f, 2.2f, 3.3f, 9.9f}) {
        for (const int count : {2, 6, 7, 11, 20, 50}) {
            SCOPED_TRACE(std::to_string(damage) + " x " + std::to_string(count));
            DamageOverTimeData data(damage, static_cast<float>(count), 1);
            int ticks = 0;
            float dealt = 0;
            // Five steps more than needed, so that a surplus tick would show in the count.
            for (int step = 0; step < count + 5; ++step) {
                if (data.TryApplyDamage(1)) {
                    ++ticks;
                    dealt += data.Damage;
                }
            }
            EXPECT_EQ(ticks, count);
            EXPECT_TRUE(data.IsCompleted());
            // The margin is a thousandth of one tick, so a lost or doubled tick cannot hide in it.
            EXPECT_NEAR(dealt, damage * static_cast<float>(count), damage * 1e-3f);
        }
    }
}

TEST_F(DamageOverTimeDataTest, UnusableValuesAreLoggedAndDealNothing) {
    struct Case {
        std::string Name;
        float Damage, TickCount, Delay;
    };
    const std::vector<Case> cases = {
        {"NaN damage", NaN, 3, 1},
        {"negative damage", -5, 3, 1},
        {"infinite ticks", 10, Inf, 1},
        {"negative ticks", 10, -1, 1},
        {"NaN delay", 10, 3, NaN},
        {"negative delay", 10, 3, -1},
        {"a total past float", 3e38f, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Logs().Clear();
        DamageOverTimeData data(c.Damage, c.TickCount, c.Delay);
        EXPECT_TRUE(data.IsCompleted());
        // The zero step matters, since usable damage would tick on it at once.
        EXPECT_EQ(Ticks(data, {0, 1, 100}), (std::vector<float>{0, 0, 0}));
        // One error in all: the steps after construction add no more.
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(DamageOverTimeDataTest, APoisonTicksEachTimeAFullDelayHasGatheredAndNeverEnds) {
    PoisonDamageData poison(4, 1);
    std::vector<bool> ticks;
    // 0.5 + 0.5 reaches the delay of 1, then 0.99 falls short and 0.02 carries it over. NaN and -1
    // add no time, so the next tick needs the whole last step.
    for (const float step : {0.5f, 0.5f, 0.99f, 0.02f, NaN, -1.0f, 1.0f}) {
        ticks.push_back(poison.TryApplyPoison(step));
    }
    EXPECT_EQ(ticks, (std::vector<bool>{false, true, false, true, false, false, true}));
    int later = 0;
    for (int second = 0; second < 1000; ++second) {
        later += poison.TryApplyPoison(1) ? 1 : 0;
    }
    EXPECT_EQ(later, 1000);
    EXPECT_FLOAT_EQ(poison.PoisonDamage, 4);
}

TEST_F(DamageOverTimeDataTest, AnUnusablePoisonIsLoggedAndNeverTicks) {
    for (const auto& [damage, delay] :
         std::vector<std::pair<float, float>>{{NaN, 1}, {-2, 1}, {4, Inf}, {4, -1}}) {
        SCOPED_TRACE(std::to_string(damage) + ", " + std::to_string(delay));
        Logs().Clear();
        PoisonDamageData poison(damage, delay);
        // A delay of -1 is already passed at a gathered time of 0, and 1e9 passes a delay of 1, so
        // comparing time with delay would not be enough to keep these from ticking.
        EXPECT_FALSE(poison.TryApplyPoison(0));
        EXPECT_FALSE(poison.TryApplyPoison(1e9f));
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 1u);
    }
}

}  // namespace
