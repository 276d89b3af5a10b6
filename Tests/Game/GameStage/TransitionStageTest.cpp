// The transition stage between two showings (the screen, the content scene swap, its clock and hand-over),
// and the menu stage it can lead to.

#include "Source/GameStage/MetaStage.h"
#include "Source/GameStage/TransitionStage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Content/ContentScenes.h"
#include "Engine/Core/ThreadPool.h"
#include "Engine/Net/FakeUdpNetwork.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Events/EventRequestLoadLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStageSystem/StageController.h"
#include "Source/Utils/NetworkTimeHelper.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ProbeStage.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using zktest::ProbeStage;

// A popup that the back key may close.
class EscapablePausePopup : public AbstractPopupBase {
public:
    PopupType Type() const override { return PopupType::LevelPausePopup; }
};
// The test template below names this component by its class name, so renaming the class means
// changing the "type" there too.
ZK_REGISTER_COMPONENT(EscapablePausePopup);

// A loading and a gameplay probe around the transition stage, and a menu probe or the menu stage itself.
class TransitionStageTest : public zktest::EngineTest {
protected:
    // The argument decides which stage the controller knows as Meta: the recording probe or the
    // real menu. The cast is needed because the two branches of the conditional are pointers to
    // different classes.
    explicit TransitionStageTest(bool menuStage = false)
        : _loading(StageName::Loading, StageName::Transition, _log),
          _gameplay(StageName::Gameplay, StageId{}, _log),
          _meta(StageName::Meta, StageId{}, _log),
          _controller({&_loading, &_transition, &_gameplay,
                       menuStage ? static_cast<AbstractStageBase*>(&_menu) : &_meta}) {
        // The shipped interface root and transition screen, in the shipped scene "Core".
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        content::RegisterScenes();
        // The popup manager comes with this scene, so it is loaded before any stage can ask for
        // the transition screen. Scenes are loaded by name, which is why they are registered
        // first.
        engine::SceneManager::LoadScene("Core", engine::LoadSceneMode::Additive);
        _controller.Init(StageName::Loading);
        // A frame has to pass for the scene load to land. The log is cleared afterwards so that
        // the set-up leaves no entries in it.
        Step();
        _log.Clear();
    }

    // Finishes the loading probe towards the transition with these arguments.
    void StartTransition(std::shared_ptr<TransitionStageArgs> args) {
        // A null pointer becomes an empty std::any, not one that holds a null pointer, so the
        // transition really receives no data.
        _loading.Finish(args ? std::any(args) : std::any());
    }
    // Sets only the target; the arguments for the gameplay and menu stages keep their defaults.
    void StartTransition(StageName target) {
        auto args = std::make_shared<TransitionStageArgs>();
        args->NextStage = target;
        StartTransition(args);
    }

    // Dereferences the instance, so it needs the "Core" scene that the constructor has loaded.
    static PopupManager& Popups() { return *PopupManager::Instance(); }
    static bool ScreenShown() { return Popups().IsPopupShowed(PopupType::TransitionScreen); }
    // Which of the game's scenes are loaded, in load order.
    static std::vector<std::string> LoadedScenes() {
        // Other scenes are left out by name, so exact comparisons are not upset by scenes of the
        // test set-up. A scene loaded twice would be listed twice.
        std::vector<std::string> names;
        for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes()) {
            for (const char* game : {"Loading", "Core", "Gameplay", "Meta"}) {
                if (scene->GetName() == game) {
                    names.push_back(game);
                }
            }
        }
        return names;
    }
    // Compares addresses, which tells a probe from another stage object with the same id.
    bool Reached(const IStage& stage) const { return _controller.Stage() == &stage; }
    // Real seconds until the stage is shown; -1 when it is not within 3 s.
    double SecondsUntil(const IStage& stage) {
        // Unscaled time keeps running at time scale 0, so the frozen cases can be measured as
        // well. On a timeout the -1 fails every caller's lower bound.
        double start = engine::Time::UnscaledTimeAsDouble();
        if (!App().RunUntil([&] { return Reached(stage); }, 180)) {
            return -1;
        }
        return engine::Time::UnscaledTimeAsDouble() - start;
    }

    // Declaration order matters here: the probes take the log and the controller takes the stages'
    // addresses, so the log comes first and the controller last. Destruction runs the other way
    // round, with the controller going before the stages it points to.
    zktest::EventLog _log;
    ProbeStage _loading;
    TransitionStage _transition;
    ProbeStage _gameplay;
    ProbeStage _meta;
    MetaStage _menu;
    StageController _controller;
};

struct HandOverCase {
    const char* Name;
    StageName Target;
    // The content scene loaded before the transition begins, or none.
    const char* LoadedBefore;
    float TimeScale;
};

class TransitionHandOverTest : public TransitionStageTest,
                               public testing::WithParamInterface<HandOverCase> {};

// Whatever was loaded before and whatever the time scale, the screen goes up at once, the content scene is
// swapped after 0.3 s of real time and the next stage gets the matching arguments 0.5 s after the load.
TEST_P(TransitionHandOverTest, TheContentSceneIsSwappedAndTheNextStageGetsItsArguments) {
    const HandOverCase& c = GetParam();
    if (c.LoadedBefore) {
        // Additive, so that "Core" and its interface root stay loaded beside it.
        engine::SceneManager::LoadScene(c.LoadedBefore, engine::LoadSceneMode::Additive);
    }
    engine::Time::SetTimeScale(c.TimeScale);
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = c.Target;
    // Both kinds of arguments are filled in whatever the target, so handing over the wrong kind
    // shows up: the any_cast below would throw.
    args->GameplayArgs = std::make_shared<GameplayStageArgs>();
    args->MetaArgs = std::make_shared<MetaStageArgs>();
    StartTransition(args);
    // No frame has been run since the loading probe finished, so the screen must be shown within
    // that very call.
    EXPECT_TRUE(ScreenShown());

    App().RunFor(0.25);
    if (c.LoadedBefore) {
        EXPECT_TRUE(engine::SceneManager::IsLoaded(c.LoadedBefore)) << "nothing is swapped before 0.3 s";
    }
    ProbeStage& next = c.Target == StageName::Meta ? _meta : _gameplay;
    // 0.3 s, the load in the next frame, 0.5 s: a few frames of slack for the frame steps.
    double seconds = SecondsUntil(next) + 0.25;
    // The bounds are 0.3 + 0.5 = 0.8 s and four frames more, about 0.867 s; the tiny tolerance
    // absorbs rounding. A timeout gives -1 + 0.25 = -0.75 and fails here.
    EXPECT_GE(seconds, 0.8 - 1e-6);
    EXPECT_LE(seconds, 0.8 + 4.0 / 60);

    const char* target = c.Target == StageName::Meta ? "Meta" : "Gameplay";
    // The exact list also proves the unloading: in "IntoGameplayAgain" a single "Gameplay" means
    // the old copy went away and was not joined by a second one.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Core", target})) << "one content scene, the target";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), target);
    const std::any& handed = next.LastData;
    if (c.Target == StageName::Meta) {
        // Pointers are compared, so the stage must receive the very object that was put into the
        // transition's arguments.
        EXPECT_EQ(std::any_cast<std::shared_ptr<MetaStageArgs>>(handed), args->MetaArgs);
    } else {
        EXPECT_EQ(std::any_cast<std::shared_ptr<GameplayStageArgs>>(handed), args->GameplayArgs);
    }
    EXPECT_EQ(Get::ViewVars().PreviosStage, StageId(StageName::Transition));
    // Closing has only begun at this moment, as no frame is run after the next stage appears.
    EXPECT_EQ(Popups().GetPopupByType(PopupType::TransitionScreen)->State(), UIElementState::IsClosing)
        << "the hand-over hides the screen";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.TimeScale) << "the time scale is not the transition's";
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

// The rows cover nothing loaded, the target already loaded and the other content scene loaded, and
// both targets again at time scale 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionHandOverTest,
    testing::Values(HandOverCase{"IntoGameplayFromNothing", StageName::Gameplay, nullptr, 1},
                    HandOverCase{"IntoGameplayAgain", StageName::Gameplay, "Gameplay", 1},
                    HandOverCase{"IntoGameplayFromTheMenu", StageName::Gameplay, "Meta", 1},
                    HandOverCase{"IntoTheMenu", StageName::Meta, "Gameplay", 1},
                    HandOverCase{"WhileTheGameIsFrozen", StageName::Gameplay, "Gameplay", 0},
                    HandOverCase{"IntoTheMenuWhileTheGameIsFrozen", StageName::Meta, nullptr, 0}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.Name); });

TEST_F(TransitionStageTest, NoArgumentsForTheGameplayStageHandOverNone) {
    StartTransition(StageName::Gameplay);
    ASSERT_GE(SecondsUntil(_gameplay), 0);
    // Missing gameplay arguments arrive as an empty std::any, so the receiver can test has_value
    // without a cast.
    EXPECT_FALSE(_gameplay.LastData.has_value());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

struct BadArgumentsCase {
    const char* Name;
    std::shared_ptr<TransitionStageArgs> Args;
    const char* Logged;
};

class TransitionBadArgumentsTest : public TransitionStageTest,
                                   public testing::WithParamInterface<BadArgumentsCase> {};

// The error must be logged in the call that starts the transition, before a frame is run. The
// transition then still loads "Gameplay" and finishes, so bad arguments never leave the game stuck
// on the screen.
TEST_P(TransitionBadArgumentsTest, TheTransitionIsLoggedAndLeadsToTheGameplayStage) {
    StartTransition(GetParam().Args);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, GetParam().Logged));
    EXPECT_GE(SecondsUntil(_gameplay), 0);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Gameplay"));
}

// The case table needs the finished object in one expression. The arguments themselves are
// present; only their target is one the transition refuses.
std::shared_ptr<TransitionStageArgs> TowardsLoading() {
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Loading;
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionBadArgumentsTest,
    testing::Values(BadArgumentsCase{"None", nullptr, "The transition stage was given no arguments"},
                    BadArgumentsCase{"TowardsAStageItCannotLoad", TowardsLoading(),
                                     "A transition cannot lead to the stage Loading"}),
    [](const testing::TestParamInfo<BadArgumentsCase>& info) { return std::string(info.param.Name); });

TEST_F(TransitionStageTest, EscapablePopupsCloseAsTheTransitionBegins) {
    // Registers the popup's template in memory: a root object with the test component, whose
    // _panel field refers to the child named "Panel".
    engine::Templates::Register(
        "Popups/LevelPausePopup",
        Json{{"name", "LevelPausePopup"},
             {"components",
              Json::array({{{"type", "EscapablePausePopup"}, {"fields", {{"_panel", {{"ref", "Panel"}}}}}}})},
             {"children", Json::array({{{"name", "Panel"}}})}});
    Popups().ShowPopup(PopupType::LevelPausePopup);
    Step();
    // Asserted first, because a popup that was never shown would also count as closed in the check
    // below.
    ASSERT_TRUE(Popups().IsPopupShowed(PopupType::LevelPausePopup));
    StartTransition(StageName::Gameplay);
    // Checked without a step, so closing has to start as the transition is shown; either a closing
    // or a closed popup will do.
    EXPECT_TRUE(Popups().IsPopupClosedOrClosing(PopupType::LevelPausePopup));
    EXPECT_TRUE(ScreenShown()) << "the transition screen does not close itself";
}

TEST_F(TransitionStageTest, HidingTheTransitionTwiceHidesTheScreenOnce) {
    int closes = 0;
    // The comparison adds 1 for the transition screen and 0 for any other popup, so other closings
    // do not disturb the count.
    Popups().OnClosePopup.Add([&closes](PopupType type) { closes += type == PopupType::TransitionScreen; });
    StartTransition(StageName::Gameplay);
    _controller.HideCurrentStage();
    // The second hide goes straight to the stage, past the controller, and must not close the
    // screen again.
    _transition.Hide();
    EXPECT_EQ(closes, 1);
}

TEST_F(TransitionStageTest, AHiddenTransitionDropsItsPendingSteps) {
    StartTransition(StageName::Gameplay);
    // 0.1 s is before the swap at 0.3 s. The further 0.4 s after hiding goes past that moment, so
    // a step still pending would have loaded the scene by then.
    App().RunFor(0.1);
    _controller.HideCurrentStage();
    App().RunFor(0.4);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Gameplay")) << "the swap was dropped";
    // Hidden while its load is on the way: the load lands, nothing follows.
    _controller.CheatInit(StageName::Transition);
    App().RunFor(0.3);
    _controller.HideCurrentStage();
    // Longer than the 0.5 s between the load and the hand-over, so a surviving step would have
    // reached the gameplay probe.
    App().RunFor(1.0);
    // Hiding does not clear the controller's current stage, so it still reports the transition.
    EXPECT_EQ(_controller.Stage(), &_transition);
    EXPECT_FALSE(Reached(_gameplay));
}

class MetaStageTest : public TransitionStageTest {
protected:
    MetaStageTest() : TransitionStageTest(true) {
        // Replaces the real sockets before the menu is shown. The lambda holds its own shared
        // pointer, so the fake network lives as long as the factory does.
        NetworkTimeHelper::SetSocketFactory([net = _net] { return net->MakeSocket(); });
    }

    std::shared_ptr<engine::FakeUdpNetwork> _net = std::make_shared<engine::FakeUdpNetwork>();
};

TEST_F(MetaStageTest, TheMenuKeepsItsArgumentsAsksTheTimeAndStartsARequestedLevelThroughATransition) {
    // Past the time query's first interval.
    App().RunFor(2.0);
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Meta;
    args->MetaArgs = std::make_shared<MetaStageArgs>();
    args->MetaArgs->Reason = ReturnToMenuReason::LevelCompleted;
    StartTransition(args);
    ASSERT_GE(SecondsUntil(_menu), 0);
    EXPECT_EQ(Get::ViewVars().CurrentStage.Value(), StageName::Meta);
    EXPECT_EQ(Get::ViewVars().MetaStageArgs, args->MetaArgs);
    // The query runs on the thread pool, so the sockets can be counted reliably only when the pool
    // is idle.
    engine::ThreadPool::Shared().WaitIdle();
    EXPECT_EQ(_net->SocketsMade(), 1) << "a network time query";

    EventRequestLoadLevel request;
    request.LevelOrigin = std::make_shared<LevelViewOrigin>();
    request.LevelOrigin->LevelId = 4;
    ViewEventBus::Publish(request);
    // No step comes between publishing and this check: the menu hears the request and finishes
    // within the Publish call.
    ASSERT_EQ(_controller.Stage(), &_transition);
    ASSERT_GE(SecondsUntil(_gameplay), 0);
    auto gameplay = std::any_cast<std::shared_ptr<GameplayStageArgs>>(_gameplay.LastData);
    // The same origin object travels from the request through the menu and the transition to the
    // gameplay stage, without being copied.
    EXPECT_EQ(gameplay->Level, request.LevelOrigin);
    EXPECT_FALSE(gameplay->GiveAdBonus);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Gameplay"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Meta"));

    // Hidden, the menu no longer hears the request.
    ViewEventBus::Publish(request);
    // The second request must neither change the stage nor make the hidden menu try to finish,
    // which the absent warning confirms.
    EXPECT_EQ(_controller.Stage(), &_gameplay);
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Warning, "finished while"));
}

}  // namespace
}  // namespace game
