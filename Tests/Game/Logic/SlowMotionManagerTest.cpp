/*
 * Runs the slow-motion manager on the engine's clock and checks that the time scale and the fixed
 * step change together. A call starts a tween from the present scale to a target over a span of
 * real seconds, and a later call takes its place. The fixed step follows as the normal step times
 * the scale, except at a scale of 0, where it stays positive.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Time/Time.h"
#include "Source/Game/Logic/SlowMotionManager.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::Time;

class SlowMotionManagerTest : public zktest::EngineTest {
protected:
    SlowMotionManagerTest() {
        // Set before Init, so that the manager starts from a normal step of 0.02.
        Time::SetFixedDeltaTime(0.02f);
        Manager.Init();
    }

    game::SlowMotionManager Manager;
};

TEST_F(SlowMotionManagerTest, TheScaleReachesItsTargetInRealTimeWithTheFixedStepInProportion) {
    Manager.SetSlowMotion(0.5f, 1.0f);
    App().RunFor(0.5);
    EXPECT_GT(Time::TimeScale(), 0.5f);
    EXPECT_LT(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f * Time::TimeScale());
    // One second of real time, though game time ran slower meanwhile.
    App().RunFor(0.55);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
}

TEST_F(SlowMotionManagerTest, ASecondCallReplacesTheFirstFromTheScaleReachedSoFar) {
    Manager.SetSlowMotion(0.5f, 1.0f);
    App().RunFor(0.5);
    const float reached = Time::TimeScale();
    Manager.SetSlowMotion(0.8f, 1.0f);
    Step();
    EXPECT_NEAR(Time::TimeScale(), reached, 0.02f) << "no jump back to 1";
    App().RunFor(1.1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.8f) << "the first tween does not come back";
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.016f);
}

TEST_F(SlowMotionManagerTest, KillingTheTweenLeavesTheScaleWhereItStands) {
    Manager.SetSlowMotion(0.5f, 1.0f);
    App().RunFor(0.5);
    Manager.KillSlowMotionTween();
    const float reached = Time::TimeScale();
    // Runs to 1.5 seconds in all, past the end the tween would have had at 1 second.
    App().RunFor(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), reached);
}

TEST_F(SlowMotionManagerTest, ALevelStartedDuringSlowMotionKeepsTheNormalStepAsItsDefault) {
    Manager.SetSlowMotion(0.5f, 0.5f);
    App().RunFor(0.6);
    ASSERT_FLOAT_EQ(Time::FixedDeltaTime(), 0.01f);
    Manager.Deinit();
    // Init runs with slow motion having brought the step down to 0.01. If that became the default,
    // a return to full speed would leave the step at half its normal length.
    Manager.Init();
    EXPECT_FLOAT_EQ(Manager.DefaultFixedDelta(), 0.02f);
    Manager.ResetSlowMotion(0.5f);
    App().RunFor(0.6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotionManagerTest, ATargetOfZeroStopsTimeButNeverTheFixedStep) {
    Manager.SetSlowMotion(0.0f, 0.5f);
    App().RunFor(0.6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_GT(Time::FixedDeltaTime(), 0.0f);
    // The plain product would be 0.02 * 0 = 0, so the manager logs a warning and keeps a positive
    // step.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "fixed step of 0"));
    // Works from a scale of 0 only because the tween counts real time; on game time it would never
    // advance.
    Manager.ResetSlowMotion(0.5f);
    App().RunFor(0.6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

}  // namespace
