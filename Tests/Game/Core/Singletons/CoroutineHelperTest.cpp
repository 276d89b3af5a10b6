/*
 * Checks when actions handed to the static coroutine helper run, and what stops them. The helper
 * starts its routines on a host object that it makes on first use, so an action depends on that
 * host staying alive and active. Most tests schedule the fixture's marker, advance the engine by
 * frames or seconds, and read the frame number the marker stored. Handles are also recorded per
 * place, and the tests follow that record through finishing and stopping.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Tests/Support/EngineTest.h"

using game::CoroutineHelper;
using game::CoroutinePlace;

namespace {

class CoroutineHelperTest : public zktest::EngineTest {
protected:
    // Frame at which the action ran; -1 while it has not.
    int64_t RanAt = -1;
    // The callback captures the fixture, so it must not run after the test ends. A later run
    // overwrites RanAt with its own frame.
    CoroutineHelper::Callback Mark() {
        return [this] { RanAt = engine::Time::FrameCount(); };
    }
};

TEST_F(CoroutineHelperTest, TheFirstUseCreatesAHostKeptAcrossSceneLoads) {
    EXPECT_FALSE(CoroutineHelper::HasInstance());
    CoroutineHelper::NextUpdate(Mark());
    ASSERT_TRUE(CoroutineHelper::HasInstance());
    EXPECT_EQ(CoroutineHelper::Instance()->GetSceneObject().Name(), "CoroutineHelper");
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_TRUE(CoroutineHelper::HasInstance());
    // The routine was started before the scene load and still ran, so the load did not cut it off.
    EXPECT_NE(RanAt, -1);
}

TEST_F(CoroutineHelperTest, AfterWaitsForGameTimeWhichStandsStillAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    int64_t unscaledAt = -1;
    CoroutineHelper::After(2.0f, Mark());
    CoroutineHelper::AfterUnscaled(2.0f, [&unscaledAt] { unscaledAt = engine::Time::FrameCount(); });
    App().RunFor(3.0);
    EXPECT_EQ(RanAt, -1);
    EXPECT_NE(unscaledAt, -1);
    // Two seconds at 60 frames each make 120 frames; the bound leaves one more for the frame on
    // which the wait starts.
    EXPECT_LE(unscaledAt, 121);
    engine::Time::SetTimeScale(1);
    App().RunFor(1.9);
    EXPECT_EQ(RanAt, -1);
    // 1.9 s and 0.2 s make 2.1 s of game time, just past the 2 s delay; the 3 s spent at time
    // scale zero add nothing.
    App().RunFor(0.2);
    EXPECT_NE(RanAt, -1);
}

TEST_F(CoroutineHelperTest, AfterWithNoDelayStillWaitsForAFrame) {
    CoroutineHelper::After(0.0f, Mark());
    EXPECT_EQ(RanAt, -1);
    Step();
    EXPECT_NE(RanAt, -1);
}

TEST_F(CoroutineHelperTest, NextUpdateRunsAfterCountFramesOrAtOnceForZero) {
    Step(2);
    int64_t called = engine::Time::FrameCount();
    bool atOnce = false;
    CoroutineHelper::NextUpdate([&atOnce] { atOnce = true; }, 0);
    EXPECT_TRUE(atOnce);
    CoroutineHelper::NextUpdate(Mark(), 3);
    Step(2);
    EXPECT_EQ(RanAt, -1);
    Step();
    EXPECT_EQ(RanAt, called + 3);
}

TEST_F(CoroutineHelperTest, NextFixedUpdateRunsAfterTheNextFixedStep) {
    int fixedSteps = 0;
    // Stores 1 inside a fixed step and 2 outside it, so 0 can only mean that the action has not
    // run.
    CoroutineHelper::NextFixedUpdate([&fixedSteps] { fixedSteps = engine::Time::InFixedTimeStep() ? 1 : 2; });
    EXPECT_EQ(fixedSteps, 0);
    Step();
    EXPECT_NE(fixedSteps, 0);
}

TEST_F(CoroutineHelperTest, StopForgetsTheHandleAndFinishedHandlesStayUntilStopped) {
    // With a count of 0 the action has already run when the handle comes back, yet the handle is
    // recorded. Neither call names a place, so both handles land under Undefined.
    auto finished = CoroutineHelper::NextUpdate([] {}, 0);
    auto pending = CoroutineHelper::After(5.0f, Mark());
    ASSERT_EQ(CoroutineHelper::Recorded(CoroutinePlace::Undefined).size(), 2u);
    CoroutineHelper::Stop(pending);
    EXPECT_FALSE(pending.IsRunning());
    ASSERT_EQ(CoroutineHelper::Recorded(CoroutinePlace::Undefined).size(), 1u);
    EXPECT_TRUE(CoroutineHelper::Recorded(CoroutinePlace::Undefined).front() == finished);
    // Stopping an empty handle is allowed and leaves the record as it is.
    CoroutineHelper::Stop(engine::RoutineHandle{});
    CoroutineHelper::StopAllCoroutinesByPlace(CoroutinePlace::Undefined);
    EXPECT_TRUE(CoroutineHelper::Recorded(CoroutinePlace::Undefined).empty());
    // Runs past the 5 s delay, so a stopped routine that was still alive would have marked by now.
    App().RunFor(6.0);
    EXPECT_EQ(RanAt, -1);
}

TEST_F(CoroutineHelperTest, AnActionWhoseHostIsGoneNeverRuns) {
    CoroutineHelper::After(1.0f, Mark());
    engine::Destroy(&CoroutineHelper::Instance()->GetSceneObject());
    App().RunFor(2.0);
    EXPECT_EQ(RanAt, -1);
    // The next use makes a new host.
    CoroutineHelper::NextUpdate(Mark());
    Step();
    EXPECT_NE(RanAt, -1);
}

TEST_F(CoroutineHelperTest, AnInactiveHostIsSwitchedOnToStartARoutine) {
    CoroutineHelper::NextUpdate([] {});
    CoroutineHelper::Instance()->GetSceneObject().SetActive(false);
    CoroutineHelper::NextUpdate(Mark());
    EXPECT_TRUE(CoroutineHelper::Instance()->GetSceneObject().ActiveSelf());
    Step();
    EXPECT_NE(RanAt, -1);
}

}  // namespace
