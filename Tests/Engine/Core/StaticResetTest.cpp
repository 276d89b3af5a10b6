/*
 * Checks the mechanism that returns static state to its starting point, first on local
 * StaticResetList objects and then on the engine's shared list. Resets run by phase, then by name,
 * then by registration order, so the result does not depend on the order in which statics were
 * registered. The last test dirties many engine statics at once, calls ResetAll, and observes each
 * one through its public behaviour.
 */
#include "Engine/Core/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Random.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Time/DeviceClock.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::ResetPhase;
using engine::StaticResetList;

// One static to register: the name that orders it within its phase, and the phase itself.
struct Registration {
    const char* Name;
    ResetPhase Phase;
};

// The same five statics registered in different orders, as different link orders would.
class StaticResetOrderTest : public ::testing::TestWithParam<std::vector<Registration>> {};

TEST_P(StaticResetOrderTest, RunsPhaseByPhaseThenByNameWhateverTheRegistrationOrder) {
    StaticResetList list;
    std::vector<std::string> ran;
    for (const Registration& r : GetParam()) {
        // The name is copied into the lambda and ran is captured by reference, so each reset
        // records itself as it runs.
        list.Register(r.Name, [&ran, name = std::string(r.Name)] { ran.push_back(name); }, r.Phase);
    }
    list.ResetAll();
    // Phases run as StopWorkers, Default, Engine, Foundation, Log. Prefs and Scenes share the
    // Engine phase, so their names decide.
    const std::vector<std::string> expected = {"Pool", "Bus", "Prefs", "Scenes", "Clock", "Log"};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(list.Order(), expected);
}

// The second ordering registers Scenes before Prefs, so it passes only if names are really sorted
// within a phase.
INSTANTIATE_TEST_SUITE_P(
    Orders, StaticResetOrderTest,
    ::testing::Values(
        std::vector<Registration>{{"Log", ResetPhase::Log},
                                  {"Clock", ResetPhase::Foundation},
                                  {"Prefs", ResetPhase::Engine},
                                  {"Scenes", ResetPhase::Engine},
                                  {"Bus", ResetPhase::Default},
                                  {"Pool", ResetPhase::StopWorkers}},
        std::vector<Registration>{{"Pool", ResetPhase::StopWorkers},
                                  {"Bus", ResetPhase::Default},
                                  {"Scenes", ResetPhase::Engine},
                                  {"Prefs", ResetPhase::Engine},
                                  {"Clock", ResetPhase::Foundation},
                                  {"Log", ResetPhase::Log}},
        std::vector<Registration>{{"Prefs", ResetPhase::Engine},
                                  {"Log", ResetPhase::Log},
                                  {"Pool", ResetPhase::StopWorkers},
                                  {"Clock", ResetPhase::Foundation},
                                  {"Scenes", ResetPhase::Engine},
                                  {"Bus", ResetPhase::Default}}));

TEST(StaticResetListTest, AResetThatRegistersAnotherRunsItFromTheNextCallOn) {
    StaticResetList list;
    int lateRuns = 0;
    bool registered = false;
    list.Register("First", [&] {
        // The flag stops the second ResetAll from registering Late again. Registering here changes
        // the list while it is being run, so ResetAll must cope with growth during its own pass.
        if (!registered) {
            registered = true;
            list.Register("Late", [&lateRuns] { ++lateRuns; });
        }
    });
    list.ResetAll();
    EXPECT_EQ(lateRuns, 0);
    list.ResetAll();
    EXPECT_EQ(lateRuns, 1);
}

TEST(StaticResetListTest, TwoStaticsOfOneNameKeepTheirRegistrationOrder) {
    StaticResetList list;
    std::vector<int> ran;
    list.Register("Same", [&ran] { ran.push_back(1); });
    list.Register("Same", [&ran] { ran.push_back(2); });
    list.ResetAll();
    // Equal phase and name leave nothing to sort by, so the sort has to preserve registration
    // order.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// The game's own list: the thread pool stops first and the log goes last.
TEST(StaticResetTest, TheSharedPoolStopsFirstAndTheLogGoesLast) {
    const std::vector<std::string> order = engine::StaticReset::Order();
    // Must stop the test here, because front and back on an empty vector are undefined.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "ThreadPool");
    EXPECT_EQ(order.back(), "Log");
    for (const char* name : {"Application", "SceneManager", "Resources", "Preferences", "DataFolder",
                             "AtomicFile", "MainThread", "DeviceClock", "Guid", "Random"}) {
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
    }
}

// Each engine static, dirtied, reads as fresh after the one reset the fixture uses.
class EngineStaticsResetTest : public zktest::StaticsTest {};

TEST_F(EngineStaticsResetTest, EveryEngineStaticIsFreshAfterResetAll) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zk-static-reset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    engine::Random::InitState(99);
    // Kept, like seededGuid below, to recognise the seeded sequence if it shows up again after a
    // reset.
    const float seeded = engine::Random::Value();
    engine::Guid::SeedForTests(5);
    const engine::Guid seededGuid = engine::Guid::NewGuid();
    engine::MainThread::Capture();
    bool posted = false;
    engine::MainThread::Post([&posted] { posted = true; });
    // Created before the reset and read after it, so it also shows that capturing goes on across
    // ResetAll.
    engine::LogCapture logs;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // This local pointer keeps the fake clock alive, so a later clock cannot reuse its address and
    // compare equal by accident.
    auto clock = std::make_shared<engine::FakeDeviceClock>();
    engine::DeviceClock::Set(clock);
    engine::Resources::SetRoot(folder);
    engine::SceneManager::Register("Dirty", [](engine::Scene&) {});
    bool hookCalled = false;
    engine::Application::SetEntryHook([&hookCalled] { hookCalled = true; });
    engine::AtomicFile::SetFaultHookForTests([](std::string_view) { throw std::runtime_error("crash"); });

    engine::StaticReset::ResetAll();

    engine::Random::InitState(99);
    // Seed 99 must replay the same value first; otherwise the difference after Reset would prove
    // nothing.
    EXPECT_EQ(engine::Random::Value(), seeded);
    engine::Random::Reset();
    EXPECT_NE(engine::Random::Value(), seeded);
    engine::Guid::SeedForTests(5);
    EXPECT_EQ(engine::Guid::NewGuid(), seededGuid);
    // The line above seeded Guid again, so a second reset is needed to show that the seed is
    // dropped.
    engine::StaticReset::ResetAll();
    EXPECT_NE(engine::Guid::NewGuid(), seededGuid);
    EXPECT_EQ(engine::MainThread::PendingCount(), 0u);
    engine::Log::Info("after the reset");
    // The minimum level had been raised to Error, so an Info message gets through only if the
    // reset lowered it.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "after the reset"));
    EXPECT_NE(engine::DeviceClock::Get(), clock);
    EXPECT_FALSE(engine::Resources::HasRoot());
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Dirty"));
    // The fault hook installed earlier throws, so a write that succeeds shows it was removed.
    EXPECT_NO_THROW(engine::AtomicFile::Write(folder / "file", "text"));
    {
        // The scene is registered after the reset, which cleared earlier registrations. Booting
        // gives a leftover entry hook its chance to run, and the block destroys the application
        // before the flags are checked.
        engine::SceneManager::Register("Boot", [](engine::Scene&) {});
        engine::Application application;
        application.Boot("Boot");
    }
    EXPECT_FALSE(hookCalled);
    EXPECT_FALSE(posted);

    std::error_code ec;
    // The error_code overload reports failure without throwing, so a cleanup problem does not fail
    // the test.
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
