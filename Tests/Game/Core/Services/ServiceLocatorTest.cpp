/*
 * Tests how the service locator starts services and passes application events on to them.
 * Recording services write each hook they receive into one shared list, and the tests compare that
 * list with the expected order; global callbacks let a test make a hook throw or hold the start-up
 * back. Booting the scene "Loading" runs PreInit for the enabled services and then Init, and the
 * following frames bring OnStart and Update through a ticker object. The last fixture boots the
 * game's real registry in place of the recording services. The callbacks and the pointer to the
 * list are globals, so they have to be reset after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Content/ContentScenes.h"
#include "Engine/Core/SynchronizationContext.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Game/GameEntry.h"
#include "Source/Game/Get.h"
#include "Source/GameStageSystem/GameStageService.h"
#include "Source/Storage/ProgressService.h"
#include "Engine/Resources/Resources.h"
#include "Tests/Support/EngineTest.h"

using game::Service;
using game::ServiceLocator;
using game::ServiceRegistration;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// What the test services heard, as "<name>.<hook>".
std::vector<std::string>* g_heard = nullptr;
// What a test service does in PreInit and in Init.
std::function<void(const std::string&, game::EventVariable<int32_t>&)> g_onPreInit;
std::function<void(const std::string&)> g_onInit;
// Called on each Update a test service gets; a test can throw from it to simulate a failing
// service.
std::function<void(const std::string&)> g_onUpdate;
// What a test service does in OnApplicationPause and OnApplicationQuit.
std::function<void(const std::string&)> g_onPauseOrQuit;

// The number makes each instantiation a type of its own, which is needed because the locator finds
// services by their class.
template <int N>
class Recording : public Service {
public:
    static std::string Name() { return "S" + std::to_string(N); }
    void PreInit(game::EventVariable<int32_t>& lock) override {
        // Recorded before the callback runs, here and in the other hooks, so a hook that throws
        // still appears in the list.
        Hear("PreInit");
        if (g_onPreInit) {
            g_onPreInit(Name(), lock);
        }
    }
    void Init() override {
        Hear("Init");
        if (g_onInit) {
            g_onInit(Name());
        }
    }
    void Update(float, float) override {
        Hear("Update");
        if (g_onUpdate) {
            g_onUpdate(Name());
        }
    }
    // Recorded so that a test can prove this hook is not called.
    void OnAwake() override { Hear("OnAwake"); }
    void OnStart() override { Hear("OnStart"); }
    void OnApplicationFocus(bool f) override { Hear(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool p) override {
        Hear(p ? "Pause(true)" : "Pause(false)");
        if (g_onPauseOrQuit) {
            g_onPauseOrQuit(Name());
        }
    }
    void OnApplicationQuit() override {
        Hear("Quit");
        if (g_onPauseOrQuit) {
            g_onPauseOrQuit(Name());
        }
    }

private:
    void Hear(const std::string& hook) {
        // The pointer is null once TearDown has finished, and a late call is then ignored.
        if (g_heard) {
            g_heard->push_back(Name() + "." + hook);
        }
    }
};

// Builds a registry entry for Recording<N>. Info is replaced as a whole, so the priority and the
// enabled flag come from the arguments alone.
template <int N>
ServiceRegistration Entry(int32_t priority, bool enabled = true) {
    ServiceRegistration entry = ServiceRegistration::Of<Recording<N>>("");
    entry.Info = {enabled, priority};
    return entry;
}

class ServiceLocatorTest : public zktest::EngineTest {
protected:
    std::vector<std::string> Heard;

    // "Loading" contains the ticker that drives the services. "Elsewhere" is an empty scene for
    // the test where nothing may start.
    ServiceLocatorTest() {
        g_heard = &Heard;
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<game::ServiceTicker>();
        });
        engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
    }
    void TearDown() override {
        // The base class shuts down first, while the list and the callbacks are still in place.
        // After that they must be cleared, since they outlive the fixture: the next test could
        // otherwise write to a destroyed list or call a lambda whose captured locals are gone.
        zktest::EngineTest::TearDown();
        g_heard = nullptr;
        g_onPreInit = nullptr;
        g_onInit = nullptr;
        g_onUpdate = nullptr;
        g_onPauseOrQuit = nullptr;
    }

    // Boots a scene with the registry as the game's.
    void Boot(const std::vector<ServiceRegistration>& registry, const char* scene = "Loading") {
        // Kept in a member because the entry hook captures just this and reads the registry when
        // it runs. The hook has to be set before Boot, which triggers it.
        _registry = registry;
        engine::Application::SetEntryHook([this] { ServiceLocator::Init(_registry); });
        App().Boot(scene);
    }

    // Gives the names of the services that heard the hook, in the order they heard it.
    std::vector<std::string> Of(const std::string& hook) const {
        std::vector<std::string> out;
        for (const auto& h : Heard) {
            // The dot in front of the hook name must match too. For "Init", the record
            // "S1.PreInit" has the same ending but an "e" before it and is skipped, while
            // "S1.Init" has the dot at index 2 and gives "S1". Requiring the record to be longer
            // than the hook keeps that index from going below zero.
            if (h.size() > hook.size() && h.compare(h.size() - hook.size(), hook.size(), hook) == 0 &&
                h[h.size() - hook.size() - 1] == '.') {
                out.push_back(h.substr(0, h.size() - hook.size() - 1));
            }
        }
        return out;
    }

private:
    std::vector<ServiceRegistration> _registry;
};

TEST_F(ServiceLocatorTest, ServicesStartByPriorityAndEqualPrioritiesKeepRegistrationOrder) {
    // Higher priorities start first: 10 (S2, S4), 0 (S1, S5), -1 (S3), -200 (S6). S7 would come
    // after S4 with its 5, but it is disabled and is not created.
    Boot({Entry<1>(0), Entry<2>(10), Entry<3>(-1), Entry<4>(10), Entry<5>(0), Entry<6>(-200),
          Entry<7>(5, false)});
    EXPECT_THAT(Of("PreInit"), ElementsAre("S2", "S4", "S1", "S5", "S3", "S6"));
    EXPECT_THAT(Of("Init"), ElementsAre("S2", "S4", "S1", "S5", "S3", "S6"));
    EXPECT_EQ(ServiceLocator::Get<Recording<7>>(), nullptr);
    ASSERT_NE(ServiceLocator::Get<Recording<3>>(), nullptr);
}

TEST_F(ServiceLocatorTest, EveryPreInitComesBeforeTheFirstInit) {
    // A service can therefore rely in Init on the PreInit of all the others, whatever their
    // priority.
    Boot({Entry<1>(0), Entry<2>(0)});
    EXPECT_THAT(Heard, ElementsAre("S1.PreInit", "S2.PreInit", "S1.Init", "S2.Init"));
    EXPECT_TRUE(ServiceLocator::IsInited());
}

TEST_F(ServiceLocatorTest, TheLockCounterHoldsInitBackAndReleasesItOnce) {
    game::EventVariable<int32_t>* lock = nullptr;
    g_onPreInit = [&lock](const std::string& name, game::EventVariable<int32_t>& counter) {
        if (name == "S2") {
            lock = &counter;
            // A counter above zero tells the locator to wait. S3 still gets its PreInit; the Init
            // of all three services is held back, not just that of S2.
            counter.SetValue(1);
        }
    };
    Boot({Entry<1>(0), Entry<2>(0), Entry<3>(0)});
    ASSERT_NE(lock, nullptr);
    EXPECT_THAT(Of("Init"), IsEmpty());
    // Passing frames do not release the lock; the counter has to return to zero.
    Step(3);
    EXPECT_THAT(Of("Init"), IsEmpty());
    EXPECT_THAT(Of("OnStart"), IsEmpty()) << "not connected to the ticker yet";

    // Init runs inside this call, as no frame passes before the check.
    lock->SetValue(0);
    EXPECT_THAT(Of("Init"), ElementsAre("S1", "S2", "S3"));
    // Further zeros, a new rise and fall, and a forced event must not start the services a second
    // time.
    lock->SetValue(0);
    lock->SetValue(2);
    lock->SetValue(0);
    lock->ForceEvent();
    EXPECT_THAT(Of("Init"), ElementsAre("S1", "S2", "S3"));
}

TEST_F(ServiceLocatorTest, OnStartReachesEveryServiceOnceAfterAllInitAndOnAwakeReachesNone) {
    Boot({Entry<1>(0), Entry<2>(1)});
    // Boot alone gets as far as Init; OnStart needs the first frame.
    EXPECT_THAT(Of("OnStart"), IsEmpty());
    Step(3);
    EXPECT_THAT(Of("OnStart"), ElementsAre("S2", "S1"));
    EXPECT_THAT(Of("OnAwake"), IsEmpty());
    // Three frames give three rounds, so the frame that brings OnStart already brings an Update as
    // well.
    EXPECT_THAT(Of("Update"), ElementsAre("S2", "S1", "S2", "S1", "S2", "S1"));
    auto firstStart = std::find(Heard.begin(), Heard.end(), "S2.OnStart");
    auto lastInit = std::find(Heard.begin(), Heard.end(), "S1.Init");
    // Both iterators point into the same list, so the smaller one is the earlier event.
    EXPECT_LT(lastInit, firstStart);
}

TEST_F(ServiceLocatorTest, UpdateGetsTheFramesGameTimeDeltaAndTheGameTime) {
    struct Clocked : Service {
        std::vector<std::pair<float, float>> Calls;
        void Update(float delta, float total) override { Calls.emplace_back(delta, total); }
    };
    Boot({ServiceRegistration::Of<Clocked>("Clocked")});
    // At half speed, a frame of 1/60 second gives a delta of 0.5/60, about 0.0083. An unscaled
    // delta would be twice that and fail the check.
    engine::Time::SetTimeScale(0.5f);
    Step(2);
    auto& calls = ServiceLocator::Get<Clocked>()->Calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].first, 0.5f / 60);
    EXPECT_FLOAT_EQ(calls[1].second, engine::Time::GameTime());
}

TEST_F(ServiceLocatorTest, PauseFocusAndQuitAreForwardedInStartOrder) {
    Boot({Entry<1>(0), Entry<2>(1)});
    Step();
    // Drops the records of the start-up and the first frame, leaving the forwarded events to
    // compare.
    Heard.clear();
    App().SetPaused(true);
    App().SetFocused(false);
    App().Quit();
    EXPECT_THAT(Heard, ElementsAre("S2.Pause(true)", "S1.Pause(true)", "S2.Focus(false)", "S1.Focus(false)",
                                   "S2.Quit", "S1.Quit"));
}

TEST_F(ServiceLocatorTest, OutsideTheSceneLoadingNothingStarts) {
    // The entry hook is installed and run here as in the other tests; the scene's name is what
    // differs, along with the absence of a ticker.
    Boot({Entry<1>(0)}, "Elsewhere");
    Step();
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_EQ(ServiceLocator::Get<Recording<1>>(), nullptr);
    EXPECT_TRUE(ServiceLocator::Services().empty());
}

TEST_F(ServiceLocatorTest, GetOfAnUnregisteredOrBaseClassGivesNoneWithoutAMessage) {
    Boot({Entry<1>(0)});
    // Remembers the size of the log to prove that the failed lookups below add no message.
    size_t logged = Logs().Entries().size();
    EXPECT_EQ(ServiceLocator::Get<Recording<2>>(), nullptr);
    // Get looks for the exact class, so asking for the base gives null even though S1 derives from
    // it. GetAllDerivedFrom is the call that accepts a base class.
    EXPECT_EQ(ServiceLocator::Get<Service>(), nullptr);
    EXPECT_EQ(game::Get::Service<Recording<2>>(), nullptr);
    EXPECT_EQ(Logs().Entries().size(), logged);
    EXPECT_EQ(ServiceLocator::GetAllDerivedFrom<Service>().size(), 1u);
}

TEST_F(ServiceLocatorTest, AFailingInitEndsTheStartUpThereAndIsLogged) {
    g_onInit = [](const std::string& name) {
        if (name == "S2") {
            throw std::runtime_error("init broke");
        }
    };
    Boot({Entry<1>(0), Entry<2>(0), Entry<3>(0)});
    Step(2);
    // S2 is listed because it was recorded before it threw. S3 gets no Init, and no service gets
    // OnStart, not even S1, whose Init succeeded.
    EXPECT_THAT(Of("Init"), ElementsAre("S1", "S2"));
    EXPECT_THAT(Of("OnStart"), IsEmpty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "init broke"));
}

TEST_F(ServiceLocatorTest, AFailingUpdateCostsTheLaterServicesThatOneCall) {
    bool fail = true;
    g_onUpdate = [&fail](const std::string& name) {
        if (name == "S1" && fail) {
            // Cleared before the throw, so that just the first frame fails.
            fail = false;
            throw std::runtime_error("update broke");
        }
    };
    Boot({Entry<1>(1), Entry<2>(0)});
    Step(2);
    // In the first frame S1 throws and S2 misses its turn; in the second both run. That gives S1,
    // S1, S2, so a failure does not stop later frames.
    EXPECT_THAT(Of("Update"), ElementsAre("S1", "S1", "S2"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "update broke"));
}

// The pause and quit saves hang on these calls, and the progress service comes last.
TEST_F(ServiceLocatorTest, AFailingPauseOrQuitHookIsLoggedAndTheLaterServicesStillGetTheirs) {
    g_onPauseOrQuit = [](const std::string& name) {
        if (name == "S1") {
            throw std::runtime_error("S1 broke");
        }
    };
    Boot({Entry<1>(1), Entry<2>(0)});
    Step();
    Heard.clear();
    App().SetPaused(true);
    App().Quit();
    // Unlike Update, a throw from S1 here does not cost S2 its call, so S2 follows S1 both times.
    EXPECT_THAT(Heard, ElementsAre("S1.Pause(true)", "S2.Pause(true)", "S1.Quit", "S2.Quit"));
    size_t failures = 0;
    for (const auto& entry : Logs().Entries(engine::LogLevel::Error)) {
        // Counts just the errors from S1: one for the pause and one for the quit.
        failures += entry.Message.find("S1 broke") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(failures, 2u);
}

TEST_F(ServiceLocatorTest, TheMainThreadsContextIsSetBeforeAnyOtherServiceStarts) {
    engine::SynchronizationContext* seenInPreInit = nullptr;
    // Runs for both recording services and overwrites the value, so what remains is what S2 saw.
    g_onPreInit = [&](const std::string&, game::EventVariable<int32_t>&) {
        seenInPreInit = game::Get::UiContext();
    };
    Boot({Entry<1>(20000), ServiceRegistration::Of<game::GameStageService>("GameStageService"), Entry<2>(0)});
    // S1 starts before the stage service and sees nothing yet; S2 after it.
    EXPECT_THAT(Of("PreInit"), ElementsAre("S1", "S2"));
    EXPECT_EQ(seenInPreInit, engine::SynchronizationContext::Current());
    EXPECT_NE(seenInPreInit, nullptr);
}

TEST_F(ServiceLocatorTest, AServiceKeepsItsSubscriptionsUntilShutdown) {
    struct Ping : game::EventBase {};
    struct Listening : Service {
        int Heard = 0;
        void Init() override {
            // One subscription of each kind, so one Announce raises the count by 2.
            Subscribe([this](const Ping&) { ++Heard; });
            SubscribeOnView<Ping>([this](const Ping&) { ++Heard; });
        }
        void Announce() {
            Publish(Ping{});
            PublishOnView(Ping{});
        }
    };
    Boot({ServiceRegistration::Of<Listening>("Listening")});
    auto* service = ServiceLocator::Get<Listening>();
    service->Announce();
    EXPECT_EQ(service->Heard, 2);
    service->Shutdown();
    // Publishing still works after Shutdown, but the service's own handlers are gone, so the count
    // stays at 2.
    service->Announce();
    EXPECT_EQ(service->Heard, 2);
}

// The game's own registry, booted as the executable does.
class GameBootTest : public zktest::EngineTest {
protected:
    GameBootTest() {
        // The game boots on the content it ships.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        // The content root, the scenes and the game's entry all have to be in place before Boot,
        // which loads the scene and starts the services.
        content::RegisterScenes();
        game::InstallGameEntry();
        App().Boot("Loading");
    }
};

TEST_F(GameBootTest, EveryServiceOfTheGameStartsInItsOrder) {
    // Has to match the logged message exactly. Adding, removing or reordering a service means
    // changing this text, and the number 31 below if the count changes.
    const char* expected =
        "Services start in this order: GameStageService, ProgressValidationService, AnalyticsService, "
        "GameStatisticService, GameTimeService, InstallationDataStorageService, CurrencySystem, TokenSystem, "
        "DynamicSortingService, DailyRewardsService, PaidOfferService, ShopService, AdsService, "
        "InputService, "
        "PopupQueueService, IapAvailableService, RewardInfoService, AppRatingService, "
        "PowerUpInfoSelectionService, "
        "RewardArrayApplierService, CustomOverlayNotificationService, ResourceSystem, ContentUnlockService, "
        "CharacterService, BadgeNotificationService, HintClickService, CooldownAdService, ProgressService, "
        "AudioService, BundleViewService, TutorialSystem";
    auto infos = Logs().Entries(engine::LogLevel::Info);
    // Exactly one match also shows that the start-up ran a single time.
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [&](const engine::LogEntry& e) { return e.Message == expected; }),
              1);
    EXPECT_EQ(ServiceLocator::Services().size(), 31u);
    EXPECT_TRUE(ServiceLocator::IsInited());
    EXPECT_NE(game::Get::Service<game::ProgressService>(), nullptr);
    // The service in front of the list and the one found by class must be the same object, not two
    // instances.
    EXPECT_EQ(dynamic_cast<game::GameStageService*>(ServiceLocator::Services().front().get()),
              game::Get::Service<game::GameStageService>());
}

TEST_F(GameBootTest, TheMainThreadsContextIsCapturedBeforeAnyInit) {
    EXPECT_EQ(game::Get::UiContext(), engine::SynchronizationContext::Current());
    EXPECT_NE(game::Get::UiContext(), nullptr);
    // The ticker lives in the scene "Loading".
    ASSERT_NE(game::ServiceTicker::Instance(), nullptr);
    EXPECT_EQ(game::ServiceTicker::Instance()->GetSceneObject().GetScene()->GetName(), "Loading");
    // Runs a few frames with all the real services, to catch errors that appear in OnStart or
    // Update and not during Boot.
    Step(5);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
