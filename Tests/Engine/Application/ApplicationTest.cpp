/*
 * Steps a real engine application frame by frame and compares what happened with an exact expected
 * list, count or clock value. Probes, stage handlers and routines write into one shared event log,
 * so the order of entries shows the path control takes through a frame. Scene tests register a
 * builder under a name first, because loading looks scenes up by that name. The parameterized
 * tests at the end make one step of a frame throw and check that the error is logged while frames
 * keep running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

using engine::Application;
using engine::FrameStage;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using engine::Time;
using testing::ElementsAre;
using zktest::EventLog;

namespace {

// Turns the hooks a frame calls into log entries. The tests that read those entries add the probe
// to an inactive object, set Log and only then activate it, so no hook can run before the log is
// in place.
struct FrameProbe : engine::Component {
    // Not owned. Stays null where a test merely counts probes, and Add then records nothing.
    EventLog* Log = nullptr;
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void Add(const char* e) {
        if (Log) {
            Log->Add(e);
        }
    }
};

// A coroutine that waits once and then leaves a mark showing at which point of the frame it was
// resumed. Kind 0 waits for the next frame, 1 for the end of the frame, and other values for the
// fixed update. The coroutine keeps just the pointer, so the log must outlive the routine.
engine::Routine MarkAfter(EventLog* log, int kind) {
    if (kind == 0) {
        co_await engine::NextFrame{};
        log->Add("routine:frame");
    } else if (kind == 1) {
        co_await engine::WaitForEndOfFrame{};
        log->Add("routine:end-of-frame");
    } else {
        co_await engine::WaitForFixedUpdate{};
        log->Add("routine:fixed");
    }
}

class ApplicationTest : public zktest::EngineTest {
protected:
    // Handlers, probes and recorders refer to this log from outside the test body. As a fixture
    // member it still exists during TearDown, which a local of the test would not.
    EventLog log;
};

// Puts a marker on the stages, hooks and routine resumptions of a single frame and compares the
// complete sequence. An extra, missing or swapped event fails the match, so a change to the frame
// order must be reflected in the list.
TEST_F(ApplicationTest, OneFrameRunsItsStepsInOrder) {
    auto o = SceneObject::Create("Probe");
    o->SetActive(false);
    auto& probe = o->AddComponent<FrameProbe>();
    probe.Log = &log;
    o->SetActive(true);
    Step();  // Start has run
    // Started between frames, so the three waits are already pending when the measured frame
    // begins.
    probe.StartRoutine(MarkAfter(&log, 0));
    probe.StartRoutine(MarkAfter(&log, 1));
    probe.StartRoutine(MarkAfter(&log, 2));
    App().AddStageHandler(FrameStage::Input, [&] { log.Add("input"); });
    App().AddStageHandler(FrameStage::PointerEvents, [&] { log.Add("pointer"); });
    App().AddStageHandler(FrameStage::Navigation, [&] { log.Add("navigation"); });
    App().AddStageHandler(FrameStage::Physics, [&] { log.Add("physics"); });
    App().AddStageHandler(FrameStage::Animation, [&] { log.Add("animation"); });
    App().AddStageHandler(FrameStage::Tweens, [&] { log.Add("tweens"); });
    App().AddStageHandler(FrameStage::Layout, [&] { log.Add("layout"); });
    App().AddStageHandler(FrameStage::Audio, [&] { log.Add("audio"); });
    // Destroying the object while drawing shows that destruction is deferred: the end-of-frame
    // routine on the same object still resumes, and OnDestroy comes after it.
    App().AddStageHandler(FrameStage::Draw, [&] {
        log.Add("draw");
        engine::Destroy(o);
    });
    engine::MainThread::Post([&] { log.Add("posted"); });
    // Drops what the warm-up frame recorded, leaving the events of the next Step alone.
    log.Clear();
    // Routines waiting for the end of the frame, started before it, end within this frame.
    Step();
    EXPECT_THAT(log.Events,
                ElementsAre("posted", "input", "pointer", "FixedUpdate", "routine:fixed", "Update",
                            "routine:frame", "navigation", "physics", "animation", "LateUpdate", "tweens",
                            "layout", "audio", "draw", "routine:end-of-frame", "OnDestroy"));
}

// A step lasts 1/60 s, so 60 of them make one second on both clocks. With the time scale at 0, the
// next 60 leave game time at 1.0 while unscaled time goes on to 2.0.
TEST_F(ApplicationTest, ClocksAdvanceByTheFrameDeltaAndTimeScale) {
    Step(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60, 1e-7);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
    // Compared exactly, since a delta multiplied by a scale of 0 is exactly 0.
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-5);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-5);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60, 1e-7);
}

// Fixed updates are driven by scaled time, not by the number of frames. At scale 0 three frames
// give none; at scale 2 three frames cover 3 x 2/60 = 0.1 s of game time and give 6, one for each
// 1/60 s.
TEST_F(ApplicationTest, FixedStepsFollowGameTime) {
    auto o = SceneObject::Create("Probe");
    o->SetActive(false);
    o->AddComponent<FrameProbe>().Log = &log;
    o->SetActive(true);
    Time::SetTimeScale(0);
    Step(3);
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "FixedUpdate"), 0);
    Time::SetTimeScale(2);
    Step(3);
    EXPECT_EQ(std::count(log.Events.begin(), log.Events.end(), "FixedUpdate"), 6);
}

// The frame count carries over between the calls: 0.5 s is 30 frames, the condition then ends the
// second run at 45, and the last run gives up after its limit of 10 frames, at 55.
TEST_F(ApplicationTest, RunForAndRunUntil) {
    App().RunFor(0.5);
    EXPECT_EQ(Time::FrameCount(), 30);
    bool reached = App().RunUntil([] { return Time::FrameCount() >= 45; });
    EXPECT_TRUE(reached);
    EXPECT_EQ(Time::FrameCount(), 45);
    // A condition that never holds needs the limit, and the false result tells the caller that the
    // limit ended the run.
    EXPECT_FALSE(App().RunUntil([] { return false; }, 10));
    EXPECT_EQ(Time::FrameCount(), 55);
}

// Quit is requested in the middle of the first frame. Step(5) then counts one frame instead of
// five, and the Quit hook is the last event recorded, after the hooks of that frame.
TEST_F(ApplicationTest, QuitInsideAFrameFinishesThatFrameThenStops) {
    auto o = SceneObject::Create("Probe");
    o->AddComponent<zktest::HookRecorder>(log);
    App().AddStageHandler(FrameStage::Tweens, [&] { App().Quit(); });
    Step(5);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(log.Events.back(), "c.Quit");
}

TEST_F(ApplicationTest, QuitFlushesThePreferences) {
    engine::Preferences::SetInt("Vibration", 0);
    App().Quit();
    engine::Preferences::Reset();
    // The fallback 1 differs from the stored 0, so a value lost in Reset would show up as 1.
    EXPECT_EQ(engine::Preferences::GetInt("Vibration", 1), 0);
}

// The order matters to scene code: the builder runs to its end, then the components wake, and the
// entry hook comes last, when the booted scene is already the active one. The scene that was there
// before is gone.
TEST_F(ApplicationTest, BootLoadsTheFirstSceneWakesItThenCallsTheEntryHook) {
    SceneManager::Register("Loading", [&](engine::Scene&) {
        auto o = SceneObject::Create("Ticker");
        o->AddComponent<zktest::HookRecorder>(log);
        log.Add("built");
    });
    Application::SetEntryHook(
        [&] { log.Add(std::string("entry in ") + SceneManager::GetActiveScene()->GetName()); });
    App().Boot("Loading");
    EXPECT_THAT(log.Events, ElementsAre("built", "c.Awake", "c.OnEnable", "entry in Loading"));
    EXPECT_FALSE(SceneManager::IsLoaded("Untitled"));
}

// The request itself changes nothing; the load happens inside the next frame, and the callback
// already sees that frame's number, 1.
TEST_F(ApplicationTest, AsyncLoadCompletesInALaterFrame) {
    SceneManager::Register("Core", [](engine::Scene&) { SceneObject::Create("CoreRoot"); });
    auto op = SceneManager::LoadSceneAsync("Core", engine::LoadSceneMode::Additive);
    // No frame has this number, so a callback that never ran can't pass for one that did.
    int64_t completedAt = -1;
    op->OnCompleted([&](engine::AsyncOperation&) { completedAt = Time::FrameCount(); });
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(SceneManager::IsLoaded("Core"));
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(completedAt, 1);
    EXPECT_TRUE(SceneManager::IsLoaded("Core"));
    EXPECT_NE(SceneManager::Find("CoreRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Untitled")
        << "an additive load keeps the active scene";
}

// An asynchronous unload leaves the objects untouched until the next frame, which disables them
// before destroying them.
TEST_F(ApplicationTest, UnloadDestroysTheScenesObjectsWithTheirHooks) {
    SceneManager::Register("Gameplay", [&](engine::Scene&) {
        SceneObject::Create("Level")->AddComponent<zktest::HookRecorder>(log);
    });
    SceneManager::LoadScene("Gameplay", engine::LoadSceneMode::Additive);
    Step();
    log.Clear();
    auto op = SceneManager::UnloadSceneAsync("Gameplay");
    EXPECT_TRUE(log.Events.empty());
    Step();
    EXPECT_THAT(log.Events, ElementsAre("c.OnDisable", "c.OnDestroy"));
    EXPECT_FALSE(SceneManager::IsLoaded("Gameplay"));
    EXPECT_TRUE(op->IsDone());
    // Unloading a scene that is no longer loaded is reported by the result, not by an exception.
    EXPECT_FALSE(SceneManager::UnloadScene("Gameplay"));
}

// The default load mode replaces the loaded scene at once, without waiting for a frame, yet spares
// the object marked with DontDestroyOnLoad.
TEST_F(ApplicationTest, SingleLoadKeepsObjectsMarkedToSurvive) {
    SceneManager::Register("A", [](engine::Scene&) {
        SceneObject::Create("Temporary");
        SceneObject::Create("Kept")->DontDestroyOnLoad();
    });
    SceneManager::Register("B", [](engine::Scene&) { SceneObject::Create("InB"); });
    SceneManager::LoadScene("A");
    // Lets half a second pass, so that the zero read after loading B proves the clock restarted.
    // The later 6 steps give 6/60 = 0.1 s.
    Step(30);
    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::Find("Temporary"), nullptr);
    EXPECT_NE(SceneManager::Find("Kept"), nullptr);
    EXPECT_NE(SceneManager::Find("InB"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "B");
    EXPECT_NEAR(Time::TimeSinceSceneLoad(), 0.f, 1e-6);
    Step(6);
    EXPECT_NEAR(Time::TimeSinceSceneLoad(), 0.1f, 1e-5);
}

// Loading A makes it active, while the additive B has to be made active explicitly before new
// objects land in it.
TEST_F(ApplicationTest, NewObjectsGoToTheActiveScene) {
    SceneManager::Register("A", [](engine::Scene&) {});
    SceneManager::Register("B", [](engine::Scene&) {});
    SceneManager::LoadScene("A");
    engine::Scene& b = SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneObject::Create("x")->GetScene()->GetName(), "A");
    EXPECT_TRUE(SceneManager::SetActiveScene(&b));
    EXPECT_EQ(SceneObject::Create("y")->GetScene()->GetName(), "B");
}

TEST_F(ApplicationTest, LoadingAnUnregisteredSceneFails) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    // The asynchronous form also throws at the call, so there is no operation left to fail later.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

// The active probes of both scenes make 2; passing true adds the one on the hidden object and
// makes 3.
TEST_F(ApplicationTest, FindObjectsOfTypeSpansLoadedScenesAndSkipsInactiveUnlessAsked) {
    SceneManager::Register("A", [](engine::Scene&) {
        SceneObject::Create("a")->AddComponent<FrameProbe>();
        auto hidden = SceneObject::Create("hidden");
        hidden->AddComponent<FrameProbe>();
        hidden->SetActive(false);
    });
    SceneManager::Register("B", [](engine::Scene&) { SceneObject::Create("b")->AddComponent<FrameProbe>(); });
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::FindObjectsOfType<FrameProbe>().size(), 2u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<FrameProbe>(true).size(), 3u);
}

// First is created before Second, so its Awake can find Second only if waking is put off until the
// builder has returned. Waking inside AddComponent would leave Found false.
TEST_F(ApplicationTest, ObjectsOfASceneWakeOnlyOnceTheSceneIsBuilt) {
    struct FindsSibling : engine::Component {
        bool Found = false;
        void Awake() override { Found = SceneManager::Find("Second") != nullptr; }
    };
    FindsSibling* first = nullptr;
    SceneManager::Register("A", [&](engine::Scene&) {
        first = &SceneObject::Create("First")->AddComponent<FindsSibling>();
        SceneObject::Create("Second");
    });
    SceneManager::LoadScene("A");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Found);
}

// A step of the frame that throws: the frame logs it, runs its other steps, and the next frame runs.
struct FrameFault {
    // Becomes part of the test's name, so it must be unique in the list and hold only characters
    // GoogleTest accepts there.
    const char* Name;
    // Sets up the fault but doesn't run it. The float belongs to the fixture, for a tween to work
    // on.
    void (*Arrange)(float& tweened);
    // Text that an Error entry of the log must contain.
    const char* Logged;
};

class FrameFaultTest : public ApplicationTest, public testing::WithParamInterface<FrameFault> {
protected:
    // Arrange returns before the frames run, so the tweened value has to live here rather than in
    // the arranging function.
    float Tweened = 0;
};

TEST_P(FrameFaultTest, IsLoggedAndTheRestOfTheFrameAndTheNextFrameRun) {
    int draws = 0;
    // Drawing comes late in the frame, which makes this count a sign that the frame got past the
    // step that threw.
    App().AddStageHandler(FrameStage::Draw, [&draws] { ++draws; });
    GetParam().Arrange(Tweened);
    EXPECT_NO_THROW(Step());
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_EQ(draws, 2) << "the steps after the failing one ran in both frames";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, GetParam().Logged));
}

// The faults cover a scene callback, a stage handler and a tween. Two of them throw an int, which
// has no message of its own, so the expected text there is the engine's general one.
INSTANTIATE_TEST_SUITE_P(
    Steps, FrameFaultTest,
    testing::Values(FrameFault{"SceneLoadCallback",
                               [](float&) {
                                   SceneManager::Register("Core", [](engine::Scene&) {});
                                   SceneManager::LoadSceneAsync("Core", engine::LoadSceneMode::Additive)
                                       ->OnCompleted([](engine::AsyncOperation&) {
                                           throw std::runtime_error("load callback broke");
                                       });
                               },
                               "load callback broke"},
                    FrameFault{"SceneLoadCallbackThrowingSomethingElse",
                               [](float&) {
                                   SceneManager::Register("Core", [](engine::Scene&) {});
                                   SceneManager::LoadSceneAsync("Core", engine::LoadSceneMode::Additive)
                                       ->OnCompleted([](engine::AsyncOperation&) { throw 7; });
                               },
                               "A callback of the scene operation on 'Core' failed"},
                    FrameFault{"StageHandlerThrowingSomethingElse",
                               [](float&) {
                                   Application::Get().AddStageHandler(FrameStage::Navigation,
                                                                      [] { throw 7; });
                               },
                               "Exception in a frame handler"},
                    FrameFault{"TweenStep",
                               [](float& value) {
                                   // 0.01 s is shorter than a frame of 1/60 s (about 0.0167 s), so
                                   // the tween completes, and throws, in the first Step.
                                   engine::Tweens::To(value, 1, 0.01f).OnComplete([] {
                                       throw std::runtime_error("tween broke");
                                   });
                               },
                               "tween broke"}),
    [](const testing::TestParamInfo<FrameFault>& info) { return std::string(info.param.Name); });

// The callback that throws is added first, so the second runs only if each call is guarded
// separately. The operation still counts as done.
TEST_F(ApplicationTest, EveryCallbackOfAFinishedSceneLoadRunsWhenOneThrows) {
    SceneManager::Register("Core", [](engine::Scene&) {});
    auto op = SceneManager::LoadSceneAsync("Core", engine::LoadSceneMode::Additive);
    op->OnCompleted([](engine::AsyncOperation&) { throw std::runtime_error("first broke"); });
    bool secondRan = false;
    op->OnCompleted([&secondRan](engine::AsyncOperation&) { secondRan = true; });
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(secondRan);
}

}  // namespace
