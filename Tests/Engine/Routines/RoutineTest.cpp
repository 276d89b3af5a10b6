/*
 * Small coroutines leave marks with frame numbers, and the tests compare those marks after
 * advancing the engine by a known number of frames. Starting a routine runs it up to its first
 * wait inside the call; later steps run while Step advances frames. The tests cover when each kind
 * of wait ends, the order of routines that resume in the same frame, and what stops a routine: its
 * handle, its host's destruction or deactivation, or an exception. Handles are also checked after
 * their routine, or the whole application, is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"

using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Time;
using testing::ElementsAre;

namespace {

// An empty component, enough to own routines and tie their life to a scene object.
struct Host : engine::Component {};

// Frame numbers at which each step of a routine ran.
struct Trace {
    // Parallel to Marks: entry i of both lists comes from the same Mark call.
    std::vector<int64_t> Frames;
    std::vector<std::string> Marks;
    void Mark(std::string m) {
        Frames.push_back(Time::FrameCount());
        Marks.push_back(std::move(m));
    }
};

// The routine keeps the bare pointer across its wait, so the Trace has to outlive it. The
// fixture's member does.
Routine WaitFramesRoutine(Trace* t, int frames) {
    t->Mark("begin");
    co_await engine::WaitFrames{frames};
    t->Mark("end");
}

// Also waits after the last tick, so with a count of 3 started in frame 0 it ticks in frames 0, 1
// and 2 and ends in frame 3.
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

// The lambda holds the pointer rather than a copy of the value, so a test can change the flag
// while the routine waits.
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
    // The child's first step runs inside this await, and the parent goes on once the child has
    // finished.
    co_await Child(t);
    t->Mark("parent-end");
}

Routine ThrowingChild(Trace* /*t*/) {
    co_await engine::NextFrame{};
    throw std::runtime_error("child failed");
}

Routine ParentOfThrower(Trace* t) {
    try {
        // The child throws after a wait, in a later frame, yet the exception surfaces here as from
        // a plain call.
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

// Holds one active host and one trace per test. The object is declared before the host because the
// host's initialiser uses it.
class RoutineTest : public zktest::EngineTest {
protected:
    Ref<SceneObject> object = SceneObject::Create("Host");
    Host& host = object->AddComponent<Host>();
    Trace trace;
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    host.StartRoutine(WaitFramesRoutine(&trace, 1));
    EXPECT_THAT(trace.Marks, ElementsAre("begin"));
    // No Step has run yet, so the begin mark carries frame 0.
    EXPECT_EQ(trace.Frames[0], 0);
}

TEST_F(RoutineTest, WaitFramesThreeResumesInTheThirdFrame) {
    Step();  // frame 1
    // Started in frame 1, so a wait of three frames ends in frame 4. The two steps that follow
    // reach frame 3, one short.
    host.StartRoutine(WaitFramesRoutine(&trace, 3));
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("begin"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("begin", "end"));
    EXPECT_EQ(trace.Frames[1], 4);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 3));
    // Two steps more than the loop needs, to show that a finished routine neither ticks again nor
    // counts as running.
    Step(5);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1, 2));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeWaitsButNotRealtimeWaits) {
    Time::SetTimeScale(0);
    host.StartRoutine(GameSecondsRoutine(&trace, 2));
    host.StartRoutine(RealSecondsRoutine(&trace, 2));
    // A step advances real time by 1/60 second, so two seconds take 120 steps, and 119 must not be
    // enough.
    Step(119);
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    EXPECT_EQ(trace.Frames[0], 120);
    // Ten seconds pass in real time, but the game clock stands still and the other wait makes no
    // progress.
    Step(600);
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    Time::SetTimeScale(1);
    // Once time runs again the game wait still needs its full 120 steps, since nothing was counted
    // while the scale was zero.
    Step(119);
    EXPECT_THAT(trace.Marks, ElementsAre("real"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, WaitForSecondsNeverEndsInsideTheCall) {
    // A wait of zero seconds still suspends until the next frame.
    host.StartRoutine(GameSecondsRoutine(&trace, 0));
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("game"));
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheWait) {
    Time::SetTimeScale(0.5f);
    host.StartRoutine(GameSecondsRoutine(&trace, 1));
    // At half scale a step adds 1/120 second of game time, so one second takes 120 steps instead
    // of 60.
    Step(119);
    EXPECT_TRUE(trace.Marks.empty());
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("game"));
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateResumeInTheNextFrame) {
    host.StartRoutine(EndOfFrameRoutine(&trace));
    host.StartRoutine(FixedRoutine(&trace));
    Step();
    // The fixed wait was started second but resumes first, because the two waits belong to
    // different points of the frame.
    EXPECT_THAT(trace.Marks, ElementsAre("fixed", "end-of-frame"));
    EXPECT_THAT(trace.Frames, ElementsAre(1, 1));
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenAlreadyTrue) {
    bool flag = true;
    // The predicate is asked before suspending, so with a true flag the routine finishes inside
    // the start call.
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
    // One step finishes both: the parent goes on in the same frame in which its child ends.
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
    // One more frame after the failure, with the routine already gone.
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
    // The routine is suspended inside its child here. Stopping the parent's handle must take the
    // child along, or "child-end" would appear in the next frame.
    handle.Stop();
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("parent-begin", "child-begin"));
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 10));
    // Destroy takes effect later in the frame, so the routine still ticks in frame 1 before it
    // stops.
    engine::Destroy(object);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheHostStopsItsRoutines) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 10));
    object->SetActive(false);
    // Activating the object again does not bring back what deactivation stopped.
    object->SetActive(true);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    host.StartRoutine(NextFrameLoop(&trace, 3));
    // In contrast to deactivating the object, disabling the component leaves its routines running.
    host.SetEnabled(false);
    Step(3);
    EXPECT_THAT(trace.Frames, ElementsAre(0, 1, 2));
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
    object->SetActive(false);
    // The refused start returns an empty handle and doesn't run even the first step, and the error
    // tells why.
    auto handle = host.StartRoutine(WaitFramesRoutine(&trace, 1));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(trace.Marks.empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, RoutineThatDestroysItsHostFinishesItsStepThenStops) {
    // The host goes while the first step is still executing inside the start call. That step runs
    // on to its wait, and the routine is not resumed from there.
    host.StartRoutine(SelfDestroying(&trace, object));
    Step(2);
    EXPECT_THAT(trace.Marks, ElementsAre("after-destroy"));
}

Routine MarkAfterSeconds(Trace* t, std::string mark, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    t->Mark(std::move(mark));
}

Routine MarkAfterFrames(Trace* t, std::string mark, int frames) {
    co_await engine::WaitFrames{frames};
    t->Mark(std::move(mark));
}

Routine MarkNextFrame(Trace* t, std::string mark) {
    co_await engine::NextFrame{};
    t->Mark(std::move(mark));
}

Routine MarkWhen(Trace* t, std::string mark, const bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    t->Mark(std::move(mark));
}

// Waits that end in the same pass resume in the order their routines started, whatever they waited for.
TEST_F(RoutineTest, WaitsEndingTogetherResumeInStartOrder) {
    bool flag = false;
    Step(59);
    // One frame's worth of seconds, so this wait ends in the same step as the next three.
    host.StartRoutine(MarkAfterSeconds(&trace, "seconds", 1.0f / 60));
    host.StartRoutine(MarkWhen(&trace, "until", &flag));
    host.StartRoutine(MarkAfterFrames(&trace, "frames", 1));
    host.StartRoutine(MarkNextFrame(&trace, "next"));
    host.StartRoutine(MarkAfterFrames(&trace, "two frames", 2));
    // Set after the start, so the predicate was false when first asked and the routine really
    // waits.
    flag = true;
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("seconds", "until", "frames", "next"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("seconds", "until", "frames", "next", "two frames"));
}

// With depth 1 it starts a second routine of depth 0 from inside its own resumed step; at depth 0
// it starts none.
Routine StartsAnother(Trace* t, Host* host, int depth) {
    t->Mark("outer " + std::to_string(depth));
    co_await engine::NextFrame{};
    if (depth > 0) {
        host->StartRoutine(StartsAnother(t, host, depth - 1));
    }
    co_await engine::NextFrame{};
    t->Mark("outer again " + std::to_string(depth));
}

TEST_F(RoutineTest, ARoutineStartedDuringAPassRunsItsFirstStepAtOnceAndItsNextInStartOrder) {
    host.StartRoutine(StartsAnother(&trace, &host, 1));
    host.StartRoutine(NextFrameLoop(&trace, 3));
    Step();
    // The first step of the routine started in the pass ran inside it; the loop then had its turn.
    EXPECT_THAT(trace.Marks, ElementsAre("outer 1", "tick", "outer 0", "tick"));
    Step();
    EXPECT_THAT(trace.Marks, ElementsAre("outer 1", "tick", "outer 0", "tick", "outer again 1", "tick"));
    // The inner routine started in frame 1, so its two waits end in frame 3.
    Step(2);
    EXPECT_EQ(trace.Marks.back(), "outer again 0");
}

TEST_F(RoutineTest, AStaleHandleNeverStopsTheRoutineThatReusedItsSlot) {
    auto first = host.StartRoutine(NextFrameLoop(&trace, 100));
    first.Stop();
    auto second = host.StartRoutine(NextFrameLoop(&trace, 100));
    // Stopping through the old handle again must not reach the routine started after it.
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(first == second);
    Step(2);
    // Two ticks from the starts and two from the surviving loop in the two steps.
    EXPECT_EQ(trace.Marks.size(), 4u);
}

TEST_F(RoutineTest, AHandleOfAnEarlierApplicationReadsAsNotRunning) {
    auto handle = host.StartRoutine(NextFrameLoop(&trace, 100));
    DestroyApp();
    EXPECT_FALSE(handle.IsRunning());
    // A second application in the same process, so the old handle can be tried while a new routine
    // is running.
    engine::Application later;
    auto& otherHost = SceneObject::Create("Other")->AddComponent<Host>();
    auto fresh = otherHost.StartRoutine(NextFrameLoop(&trace, 100));
    EXPECT_FALSE(handle.IsRunning());
    // Has to leave the later application's routine alone, which the next line checks.
    handle.Stop();
    EXPECT_TRUE(fresh.IsRunning());
}

// Tells when the frame of the routine holding it goes.
struct Sentinel {
    bool* Gone;
    ~Sentinel() { *Gone = true; }
};

Routine HoldsSentinel(bool* gone, int seconds) {
    // Lives in the coroutine's frame across the wait, so its destructor runs when the routine ends
    // or when its suspended frame is destroyed.
    Sentinel sentinel{gone};
    co_await engine::WaitForSeconds{static_cast<float>(seconds)};
}

Routine HoldsSentinelAwaitingChild(bool* gone) {
    Sentinel sentinel{gone};
    // The child reports into the next array element, so the caller must pass a pointer with at
    // least one more bool behind it.
    co_await HoldsSentinel(gone + 1, 100);
}

TEST_F(RoutineTest, StoppingAWaitingRoutineFreesItsFramesAtOnce) {
    bool gone[3] = {false, false, false};
    auto waiting = host.StartRoutine(HoldsSentinel(&gone[0], 100));
    auto parent = host.StartRoutine(HoldsSentinelAwaitingChild(&gone[1]));
    waiting.Stop();
    // Checked with no step in between: the frame must go during Stop, not in a later pass.
    EXPECT_TRUE(gone[0]);
    parent.Stop();
    EXPECT_TRUE(gone[1]);
    EXPECT_TRUE(gone[2]) << "the awaited routine's frame goes with its parent";
}

// Stops itself in its second step, then starts another wait.
Routine StopsItselfThenWaits(Trace* t, const RoutineHandle* self, bool waitForTime) {
    co_await engine::NextFrame{};
    t->Mark("step");
    // Stops the routine from within while its code is still executing. The step carries on to the
    // next wait and ends there.
    self->Stop();
    if (waitForTime) {
        co_await engine::WaitForSeconds{0};
    } else {
        co_await engine::NextFrame{};
    }
    t->Mark("never");
}

TEST_F(RoutineTest, ARoutineStoppedInsideItsOwnStepEndsWhenTheStepReturns) {
    for (bool waitForTime : {false, true}) {
        trace = {};
        RoutineHandle self;
        // The routine gets the handle's address because the handle is assigned only after the
        // first step has returned. It is read in the second step, when it is set.
        self = host.StartRoutine(StopsItselfThenWaits(&trace, &self, waitForTime));
        EXPECT_TRUE(self.IsRunning());
        Step(3);
        EXPECT_THAT(trace.Marks, ElementsAre("step"))
            << (waitForTime ? "then a wait in time" : "then a frame");
        EXPECT_FALSE(self.IsRunning());
    }
    EXPECT_EQ(App().Routines().Count(), 0u);
}

Routine UntilAskedOften(int* asked) {
    // Counts how often it is asked, and would let the routine go on only at the 101st time.
    co_await engine::WaitUntil{[asked] { return ++*asked > 100; }};
}

TEST_F(RoutineTest, AStoppedPredicateWaitIsNotAskedAgain) {
    int asked = 0;
    auto handle = host.StartRoutine(UntilAskedOften(&asked));
    Step(2);
    // Asked once at the start and once in each of the two frames.
    EXPECT_EQ(asked, 3);
    handle.Stop();
    Step(2);
    EXPECT_EQ(asked, 3);
}

TEST_F(RoutineTest, ManyRoutinesStartedAndStoppedLeaveNoneBehind) {
    std::vector<RoutineHandle> handles;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 50; ++i) {
            // One routine waits on time and one on frames, so both kinds of wait are stopped in
            // bulk, 2000 routines in all.
            handles.push_back(host.StartRoutine(GameSecondsRoutine(&trace, 1000)));
            handles.push_back(host.StartRoutine(NextFrameLoop(&trace, 1000)));
        }
        for (auto& handle : handles) {
            handle.Stop();
        }
        handles.clear();
        Step();
    }
    EXPECT_EQ(App().Routines().Count(), 0u);
    // After all that churn a new routine must still start, wait and finish normally.
    auto last = host.StartRoutine(WaitFramesRoutine(&trace, 1));
    Step();
    EXPECT_EQ(trace.Marks.back(), "end");
    EXPECT_FALSE(last.IsRunning());
}

}  // namespace
