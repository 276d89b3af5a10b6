// The game's boot road on its shipped content: the loading stage, the transition and the gameplay stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Content/ContentScenes.h"
#include "Engine/Platform/DisplaySettings.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Source/Audio/AudioService.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Game/GameEntry.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStage/GameplayStage.h"
#include "Source/GameStageSystem/GameStageService.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/StagesShown.h"

namespace game {
namespace {

// Boots the game through its entry, runs it frame by frame, and checks which stages are shown, in
// what order and what each leaves behind. Boot has to come first: it installs the scenes and the
// entry, loads "Loading" and then starts counting progress announcements in _announced. After that
// the tests step frames, read the shown stage from the stage service's controller and compare the
// stage log. The parameterised fixture holds back the SDK, the progress or both, to show that the
// loading stage leaves only when it has the two.
class StageRoadTest : public zktest::EngineTest {
protected:
    // Boots on the shipped content unless told to use the test's empty resource root.
    void Boot(bool shippedContent = true) {
        // The root has to be set before App().Boot. With false the interface root prefab is not
        // found, which the last test relies on.
        if (shippedContent) {
            engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        }
        content::RegisterScenes();
        InstallGameEntry();
        App().Boot("Loading");
        // Subscribed after App().Boot, so only announcements made in later frames are counted.
        ServiceEventBus::Bus().Subscribe([this](const EventProgressLoaded&) { ++_announced; });
    }

    // Needs a booted game, as the service and its controller are dereferenced. With no stage shown
    // it returns a default StageId, so waiting callers simply see no match.
    static StageId Current() {
        IStage* stage = Get::Service<GameStageService>()->Controller()->Stage();
        return stage ? stage->StageId() : StageId{};
    }
    // Returns false once the frames are used up, so callers assert on it. The default of 120
    // frames is two seconds at 60 frames a second.
    bool RunUntilStage(StageName stage, int64_t frames = 120) {
        return App().RunUntil([stage] { return Current() == StageId(stage); }, frames);
    }
    static ProgressService& Progress() { return *Get::Service<ProgressService>(); }
    // Also false when there is no popup manager, as in a boot without the interface root.
    static bool TransitionScreenShown() {
        PopupManager* popups = PopupManager::Instance();
        return popups && popups->IsPopupShowed(PopupType::TransitionScreen);
    }
    std::vector<std::string> StagesLogged() { return zktest::StagesShown(Logs()); }

    int _announced = 0;
};

TEST_F(StageRoadTest, TheBootWalksIntoTheGameplayStageAndAnnouncesTheProgressOnce) {
    Boot();
    EXPECT_EQ(StagesLogged(), std::vector<std::string>{"Loading"}) << "shown by the stage service's Init";
    EXPECT_EQ(engine::DisplaySettings::VSyncCount(), 0);
    EXPECT_EQ(engine::DisplaySettings::TargetFrameRate(), 60);
    EXPECT_EQ(engine::DisplaySettings::SleepTimeout(), engine::DisplaySettings::NeverSleep);
    // Written before the first frame is run, so finding 250 in the wallets later proves that they
    // were filled from this record.
    Progress().ProgressData()->Currencies.Set(CurrencyType::Soft, 250);

    ASSERT_TRUE(RunUntilStage(StageName::Transition));
    EXPECT_EQ(_announced, 1);
    EXPECT_TRUE(Progress().IsProgressInited());
    // The running game heard it: the wallets and the audio mutes follow the record.
    int64_t soft = 0;
    EXPECT_TRUE(Get::ViewVars().Currencies.TryGetValue(CurrencyType::Soft, soft));
    EXPECT_EQ(soft, 250);
    EXPECT_FALSE(Get::Service<AudioService>()->GetMute(AudioGroup::Music));

    ASSERT_TRUE(RunUntilStage(StageName::Gameplay));
    // Half a second more, in which the level shows its own sub-stages; the list below ends with
    // them.
    Step(30);
    EXPECT_EQ(StagesLogged(),
              (std::vector<std::string>{"Loading", "Transition", "Gameplay", "LevelLoad", "Preparation"}));
    EXPECT_EQ(_announced, 1);

    EXPECT_EQ(Get::ViewVars().CurrentStage.Value(), StageName::Gameplay);
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId(SubStageName::LevelLoad))
        << "the level's sub-stages write it too";
    // The boot scene is not unloaded on the way: all three scenes are loaded together, and only
    // the active one tells which is in front.
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Loading"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Core"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Gameplay"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Gameplay");
    EXPECT_FALSE(TransitionScreenShown());
    ASSERT_NE(PopupManager::Instance(), nullptr);
    EXPECT_EQ(PopupManager::Instance()->GetSceneObject().GetScene()->GetName(), "Core")
        << "the interface root lives in the scene that stays";
    // The cast gives null for any other stage type, so the assertions below guard each dereference
    // that follows.
    auto* gameplay = dynamic_cast<GameplayStage*>(Get::Service<GameStageService>()->Controller()->Stage());
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->Args(), nullptr) << "the gameplay stage picks its level itself after the boot";
    ASSERT_NE(gameplay->Args()->Level, nullptr);
    EXPECT_EQ(gameplay->Args()->Level->LevelId, 1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "_args is null. creating default args"));
    // What the boot still lacks is said: the level HUD's template and the level pieces wired at merge.
    for (const engine::LogEntry& entry : Logs().Entries(engine::LogLevel::Error)) {
        // An empty error log passes too; what fails is an error that does not mention GameHud.
        EXPECT_NE(entry.Message.find("GameHud"), std::string::npos) << entry.Message;
    }
    for (const engine::LogEntry& entry : Logs().Entries(engine::LogLevel::Warning)) {
        // rfind with position 0 can match only at the start of the message, so this is a prefix
        // test.
        EXPECT_EQ(entry.Message.rfind("The level road has no ", 0), 0u) << entry.Message;
    }
}

// The flags say what is held back, not what is there: {"TheSdk", true, false} delays the SDK and
// leaves the progress in place.
struct HoldBackCase {
    const char* Name;
    bool Sdk;
    bool Progress;
};

class StageRoadHoldBackTest : public StageRoadTest, public testing::WithParamInterface<HoldBackCase> {};

// Without the SDK or the progress the game waits on the transition screen, however long; it goes on in the
// first frame in which both are there.
TEST_P(StageRoadHoldBackTest, TheLoadingStageWaitsFrameByFrameForTheSdkAndTheProgress) {
    auto sdk = std::make_shared<engine::FakePublisherSdk>();
    sdk->InitializesAtOnce = !GetParam().Sdk;
    // Installed before Boot so that the loading stage meets this SDK; the test keeps its own
    // pointer to complete it later.
    engine::PublisherSdk::Install(sdk);
    Boot();
    // The record is already in place after Boot. It is kept here so that the same object can be
    // given back once the wait has been checked.
    std::shared_ptr<ProgressData> loaded = Progress().ProgressDataPtr();
    if (GetParam().Progress) {
        Progress().SetProgressData(nullptr);
    }
    Step(120);
    EXPECT_EQ(Current(), StageId(StageName::Loading));
    EXPECT_TRUE(TransitionScreenShown());
    EXPECT_EQ(_announced, 0);
    EXPECT_FALSE(Progress().IsProgressInited());

    sdk->CompleteInitialization();
    Step();
    // One frame after the SDK is ready, "TheSdk" has moved on, while the two cases without
    // progress still wait.
    EXPECT_EQ(Current(), StageId(GetParam().Progress ? StageName::Loading : StageName::Transition));
    // For "TheSdk" this sets the record that is already there, and the stage must still be
    // Transition a frame later.
    Progress().SetProgressData(loaded);
    Step();
    EXPECT_EQ(Current(), StageId(StageName::Transition));
    EXPECT_TRUE(Progress().IsProgressInited());
    ASSERT_TRUE(RunUntilStage(StageName::Gameplay));
    EXPECT_EQ(_announced, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StageRoadHoldBackTest,
                         testing::Values(HoldBackCase{"TheSdk", true, false},
                                         HoldBackCase{"TheProgress", false, true},
                                         HoldBackCase{"Both", true, true}),
                         [](const testing::TestParamInfo<HoldBackCase>& info) {
                             // GoogleTest builds the test names from these strings, so they must
                             // be unique and free of spaces and punctuation.
                             return std::string(info.param.Name);
                         });

TEST_F(StageRoadTest, ATimeScaleLeftAtZeroDoesNotFreezeTheTransition) {
    Boot();
    // Registers a blocker under this key, which brings the time scale to 0 before the first frame
    // is run.
    Get::LevelViewVars().StopMovement("LevelPausePopup");
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    // Ninety frames are 1.5 s of real time, so a transition waiting on scaled time would never get
    // there.
    EXPECT_TRUE(RunUntilStage(StageName::Gameplay, 90));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the blocker is the level's to release";
    EXPECT_EQ(_announced, 1);
}

TEST_F(StageRoadTest, WithoutTheInterfaceRootTheBootIsLoggedAndGoesOn) {
    Boot(false);
    ASSERT_TRUE(RunUntilStage(StageName::Gameplay));
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Prefabs/UI/UIRoot"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning,
                                "There is no popup manager; TransitionScreen is not shown"));
    EXPECT_EQ(_announced, 1);
}

}  // namespace
}  // namespace game
