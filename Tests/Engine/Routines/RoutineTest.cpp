#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"

using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using engine::Time;
using testing::ElementsAre;

namespace {

struct Host : engine::Component {};

// Frame numbers at which each step of a routine ran.
struct Trace {
    std::vector<int64_t> Frames;
    std::vector<std::string> Marks;
    void Mark(std::string m) {
        Frames.push_back(Time::FrameCount());
        Marks.push_back(std::move(m));
    }
};

Routine WaitFramesRoutine(Trace* t, int frames) {
    t->Mark("begin");
    co_await engine::WaitFrames{frames};
    t->Mark("end");
}

Routine NextFrameLoop(Trace* t, int count) {
    for (int i = 0; i < count; ++i) {
        t->Mark("tick");
        co_await engine::NextFrame{};
    }
}

Routine GameSecondsRoutine(Trace* t, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    t->Mark("game");
}

Routine RealSecondsRoutine(Trace* t, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    t->Mark("real");
}

Routine EndOfFrameRoutine(Trace* t) {
    co_await engine::WaitForEndOfFrame{};
    t->Mark("end-of-frame");
}

Routine FixedRoutine(Trace* t) {
    co_await engine::WaitForFixedUpdate{};
    t->Mark("fixed");
}

Routine UntilRoutine(Trace* t, bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    t->Mark("until");
}

Routine Child(Trace* t) {
    t->Mark("child-begin");
    co_await engine::NextFrame{};
    t->Mark("child-end");
}

Routine Parent(Trace* t) {
    t->Mark("parent-begin");
    co_await Child(t);
    t->Mark("parent-end");
}

Routine ThrowingChild(Trace* /*t*/) {
    co_await engine::NextFrame{};
    throw std::runtime_error("child failed");
}

Routine ParentOfThrower(Trace* t) {
    try {
        co_await ThrowingChild(t);
    } catch (const std::exception& e) {
        t->Mark(std::string("caught ") + e.what());
    }
}

Routine Throwing(Trace* /*t*/) {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
}

// Destroys its own host, then keeps going to the next wait.
Routine SelfDestroying(Trace* t, Ref<SceneObject> host) {
    engine::DestroyImmediate(host);
    t->Mark("after-destroy");
    co_await engine::NextFrame{};
    t->Mark("never");
}

class RoutineTest : public zktest::EngineTest {
protected:
    Ref<SceneObject> object = SceneObject::Create("Host");
    Host& host = object->AddComponent<Host>();
    Trace trace;
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    host.StartRoutine(WaitFramesRoutine(&trace, 1));
    EXPECT_THAT(trace.Marks, ElementsAre("begin"));
    EXPECT_EQ(trace.Frames[0], 0);
}

TEST_F(RoutineTest, WaitFramesThreeResumesInTheThirdFrame) {
    Step();  // frame 1
    host.StartRoutine(WaitFramesRoutine(&trace, 3));
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("begin"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("begin", "end"));
    EXPECT_EQ(trace.Frames[1], 4);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 3));
    Step(5);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1, 2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeWaitsButNotRealtimeWaits) {
    Time::SetTimeScale(0);
    host.StartRoutine(GameSecondsRoutine(&trace, 2));
    host.StartRoutine(RealSecondsRoutine(&trace, 2));
    Step(119);
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    EXPECT_EQ(trace.Frames[0], 120);
    Step(600);
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    Time::SetTimeScale(1);
    Step(119);
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, WaitForSecondsNeverEndsInsideTheCall) {
    host.StartRoutine(GameSecondsRoutine(&trace, 0));
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("game"));
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheWait) {
    Time::SetTimeScale(0.5f);
    host.StartRoutine(GameSecondsRoutine(&trace, 1));
    Step(119);
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("game"));
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateResumeInTheNextFrame) {
    host.StartRoutine(EndOfFrameRoutine(&trace));
    host.StartRoutine(FixedRoutine(&trace));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("fixed", "end-of-frame"));
    EXPECT_THAT(trace.Frames, ElementsAre(1, 1));
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenAlreadyTrue) {
    bool flag = true;
    host.StartRoutine(UntilRoutine(&trace, &flag));
    EXPECT_THAT(trace.Marks, ElementsAre("until"));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    bool flag = false;
    host.StartRoutine(UntilRoutine(&trace, &flag));
    Step(3);
    EXPECT_TRUE(trace.Marks.empty());
    flag = true;
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("until"));
    EXPECT_EQ(trace.Frames[0], 4);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEnd) {
    host.StartRoutine(Parent(&trace));
    EXPECT_THAT(trace.Marks, ElementsAre("parent-begin", "child-begin"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("parent-begin", "child-begin", "child-end", "parent-end"));
}

TEST_F(RoutineTest, ExceptionOfAChildReachesTheParent) {
    host.StartRoutine(ParentOfThrower(&trace));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("caught child failed"));
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsTheRoutine) {
    auto handle = host.StartRoutine(Throwing(&trace));
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "routine failed"));
    Step();
}

TEST_F(RoutineTest, StopByHandle) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 10));
    Step();
    handle.Stop();
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1));
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // stopping twice is harmless
}

TEST_F(RoutineTest, StopWhileWaitingOnAChildDestroysBoth) {
    auto handle = host.StartRoutine(Parent(&trace));
    handle.Stop();
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("parent-begin", "child-begin"));
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 10));
    engine::Destroy(object);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutines) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 10));
    object->SetActive(false);
    object->SetActive(true);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    host.StartRoutine(NextFrameLoop(&trace, 3));
    host.SetEnabled(false);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
    object->SetActive(false);
    auto handle = host.StartRoutine(WaitFramesRoutine(&trace, 1));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(trace.Marks.empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostFinishesItsStepThenStops) {
    host.StartRoutine(SelfDestroying(&trace, object));
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("after-destroy"));
}

}  // namespace
