/*
 * Boots the application, runs it through RunBounded, RunPaced or RunPacedBounded, and checks how
 * many frames pass before each run ends. A probe component counts updates and quit calls from
 * inside the scene and, at a chosen frame, raises the stop flag or quits the game itself. The
 * fixture shares one atomic flag between the probe and the loop under test, so a test sets the
 * frame delta and the probe's trigger first, then calls the loop, which blocks until it ends.
 */
#include "App/GameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "Content/ContentScenes.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace app {
namespace {

// Counts frames and quit calls; can raise the stop flag or quit the game at a given frame.
class LoopProbe : public engine::Component {
public:
    int Updates = 0;
    int Quits = 0;
    // Update counts from 1 before it compares, so the default of -1 matches no frame and leaves
    // the trigger off.
    int StopAt = -1;
    int QuitAt = -1;
    // Borrowed from the fixture. It must be set before StopAt can match, because Update
    // dereferences it without a check.
    std::atomic<bool>* Stop = nullptr;

    void Update() override {
        // The count goes up before the tests below, so StopAt = 3 acts during the third update,
        // and that frame still counts in FrameCount.
        ++Updates;
        if (Updates == StopAt) {
            Stop->store(true);
        }
        if (Updates == QuitAt) {
            engine::Application::Get().Quit();
        }
    }
    void OnApplicationQuit() override { ++Quits; }
};

struct LimitCase {
    // An empty limit means that side does not bound the run; with both set, the one reached first
    // ends it.
    std::optional<int64_t> Frames;
    std::optional<double> Seconds;
    double FrameDelta;
    int64_t ExpectedFrames;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of LimitCase.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << "frames " << (c.Frames ? std::to_string(*c.Frames) : "-") << ", seconds "
         << (c.Seconds ? std::to_string(*c.Seconds) : "-") << ", delta " << c.FrameDelta;
}

// GetParam has a value just in the TEST_P body; the TEST_F bodies on this fixture must not call
// it.
class CommandLineTestGameLoop : public zktest::EngineTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Boot asks for "Loading" by name, so the scenes are registered first.
        content::RegisterScenes();
        App().Boot("Loading");
        _probe = &engine::SceneObject::Create("Probe")->AddComponent<LoopProbe>();
        _probe->Stop = &_stop;
    }

    LoopProbe& Probe() { return *_probe; }

    std::atomic<bool> _stop{false};

private:
    LoopProbe* _probe = nullptr;
};

TEST_P(CommandLineTestGameLoop, StopsAtTheFirstLimitAndQuits) {
    const LimitCase& c = GetParam();
    App().SetFrameDelta(c.FrameDelta);
    RunBounded(App(), c.Frames, c.Seconds, _stop);
    EXPECT_EQ(App().GetTime().FrameCount, c.ExpectedFrames);
    EXPECT_EQ(Probe().Updates, c.ExpectedFrames);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(Probe().Quits, 1);
}

// A zero limit steps no frame but still quits. 0.51 s is 30.6 frames of 1/60 s, so the 31st
// reaches it; 0.25 s is 15 frames, well before the limit of 600.
INSTANTIATE_TEST_SUITE_P(, CommandLineTestGameLoop,
                         ::testing::Values(LimitCase{120, std::nullopt, 1.0 / 60.0, 120},
                                           LimitCase{0, std::nullopt, 1.0 / 60.0, 0},
                                           // 30 steps of 1/60 s fall a hair short of 0.5 s in doubles.
                                           LimitCase{std::nullopt, 0.5, 1.0 / 60.0, 30},
                                           LimitCase{std::nullopt, 0.51, 1.0 / 60.0, 31},
                                           LimitCase{std::nullopt, 0.5, 0.1, 5},
                                           LimitCase{std::nullopt, 0.0, 1.0 / 60.0, 0},
                                           LimitCase{10, 1.0, 1.0 / 60.0, 10},
                                           LimitCase{600, 0.25, 1.0 / 60.0, 15}));

TEST_F(CommandLineTestGameLoop, BoundedRunEndsOnTheStopFlag) {
    Probe().StopAt = 3;
    RunBounded(App(), 1000, std::nullopt, _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 3);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(Probe().Quits, 1);
}

TEST_F(CommandLineTestGameLoop, BoundedRunEndsWhenTheGameQuits) {
    // The game has already quit when the loop ends, so a count of 1 shows that the quit call is
    // not delivered a second time.
    Probe().QuitAt = 5;
    RunBounded(App(), 1000, std::nullopt, _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 5);
    EXPECT_EQ(Probe().Quits, 1);
}

TEST_F(CommandLineTestGameLoop, PacedRunEndsOnTheStopFlag) {
    // A short frame keeps the real-time run brief.
    App().SetFrameDelta(0.001);
    Probe().StopAt = 3;
    RunPaced(App(), _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 3);
    // Game time grows by the frame delta, 3 x 0.001 s, and not by the measured wall time.
    EXPECT_DOUBLE_EQ(App().GetTime().UnscaledTime, 0.003);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(Probe().Quits, 1);
}

TEST_F(CommandLineTestGameLoop, PacedRunEndsWhenTheGameQuits) {
    App().SetFrameDelta(0.001);
    Probe().QuitAt = 2;
    RunPaced(App(), _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 2);
    EXPECT_EQ(Probe().Quits, 1);
}

TEST_F(CommandLineTestGameLoop, PacedBoundedRunStopsAtItsLimitInRealTime) {
    App().SetFrameDelta(0.002);
    auto start = std::chrono::steady_clock::now();
    RunPacedBounded(App(), 5, std::nullopt, _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 5);
    EXPECT_EQ(Probe().Quits, 1);
    // Paced: five frames of 2 ms take at least most of 10 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(8));
}

TEST_F(CommandLineTestGameLoop, StopAskedBeforeTheRunStepsNothing) {
    // The flag is read before the first frame, yet the run still goes through the quit.
    _stop = true;
    RunPaced(App(), _stop);
    EXPECT_EQ(App().GetTime().FrameCount, 0);
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(Probe().Quits, 1);
}

TEST_F(CommandLineTestGameLoop, TheGameBootsIntoLoading) {
    for (const char* scene : {"Loading", "Core", "Gameplay", "Meta"}) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(scene)) << scene;
    }
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Loading");
}

}  // namespace
}  // namespace app
