/*
 * Checks that Time takes a positive fixed step silently and refuses other values with a warning,
 * keeping the step it had.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LogLevel;
using engine::Time;

class TimeTest : public zktest::EngineTest {};

TEST_F(TimeTest, AFixedStepOfZeroOrLessIsRefusedWithAWarningAndTheStepStays) {
    // NaN is listed because each ordered comparison with it is false, so a plain "step <= 0" check
    // would let it through.
    const float refused[] = {0.0f, -0.0f, -0.02f, std::numeric_limits<float>::quiet_NaN()};
    Time::SetFixedDeltaTime(0.02f);
    for (float step : refused) {
        SCOPED_TRACE(step);
        // Cleared each round, so every refusal needs its own warning.
        Logs().Clear();
        Time::SetFixedDeltaTime(step);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
        EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "fixed step")) << "the refusal is told";
    }
    // The fixed loop still runs at the kept step.
    App().SetFrameDelta(0.1);
    const float before = Time::FixedTime();
    Step();
    // A 0.1 s frame holds five steps of 0.02 s; the tolerance is far below one step.
    EXPECT_NEAR(Time::FixedTime() - before, 0.1f, 1e-4f);
}

TEST_F(TimeTest, APositiveFixedStepIsTakenWithoutAWord) {
    Time::SetFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
}

}  // namespace
