// A level's road through its sub-stages on the shipped levels, with the battlefield, the shop and the outcome
// popups played by the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Content/ContentScenes.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Events/EventCheatCompleteLevel.h"
#include "Source/Game/Events/EventCheatFailLevel.h"
#include "Source/Game/Events/EventFinishPreparationStage.h"
#include "Source/Game/Events/EventGateDestroyed.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestReviveLevel.h"
#include "Source/Game/GameEntry.h"
#include "Source/Game/Get.h"
#include "Source/Game/Levels/DropItem.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStage/GameplayStage.h"
#include "Source/GameStage/LevelCoins.h"
#include "Source/GameStageSystem/GameStageService.h"
#include "Source/Storage/LevelModel.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Tests/Game/GameStage/LevelRoadFakes.h"
#include "Tests/Support/UiFixture.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Tests/Support/BuildingTables.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/StagesShown.h"

namespace game {
namespace {

// No battle of the shipped levels needs longer than this many frames once its enemies are gone; a battle
// that runs on past it has lost its end.
constexpr int64_t BattleWatchdogFrames = 10;

// Runs the real game on a fake publisher SDK and scripted level pieces. A test calls Boot first,
// then moves the road by publishing events or raising the pieces' listeners, and steps frames
// where the game needs time to follow.
class LevelRoadTest : public zktest::EngineTest {
protected:
    // The SDK is installed before a test can call Boot, so the game finds the fake from its start,
    // and a test may script the fake's ad answers at its leisure.
    void SetUp() override {
        zktest::EngineTest::SetUp();
        _sdk = std::make_shared<engine::FakePublisherSdk>();
        engine::PublisherSdk::Install(_sdk);
    }

    // Boots the game on its shipped content with the test's level pieces, up to the first preparation.
    // saved: the level snapshot the progress holds at the start.
    void Boot(std::shared_ptr<LevelModel> saved = nullptr) {
        // The pieces and the saved model are in place before the game is stepped towards its first
        // preparation, so the first level load already deals cards and looks for a snapshot
        // through them.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        content::RegisterScenes();
        InstallGameEntry();
        App().Boot("Loading");
        _pieces.Install();
        if (saved) {
            Progress().CurrentLevelModel = std::move(saved);
        }
        // Subscribed before the stepping below, so the first level's start event is recorded as
        // well.
        ViewEventBus::Subscribe([this](const EventLevelStarted& e) { _started.push_back(e); });
        ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    }

    static ProgressData& Progress() { return *Get::Service<ProgressService>()->ProgressData(); }
    static LevelViewVars& Level() { return Get::LevelViewVars(); }
    static SubStageName SubStage() { return Level().CurrentSubStage.Value(); }
    // Null while another stage is shown, such as the transition between two levels, because the
    // cast then fails.
    static GameplayStage* Gameplay() {
        return dynamic_cast<GameplayStage*>(Get::Service<GameStageService>()->Controller()->Stage());
    }
    // The sub-stage told in the level variables and the one the controller really shows must
    // agree. The checks go from the outside in, so a frame without a gameplay stage or without a
    // controller counts as "not yet" instead of reading through null.
    bool RunUntilSubStage(SubStageName stage, int64_t frames = 120) {
        return App().RunUntil(
            [stage] {
                GameplayStage* gameplay = Gameplay();
                return gameplay && gameplay->SubStageController() && SubStage() == stage &&
                       gameplay->SubStageController()->Stage() &&
                       gameplay->SubStageController()->Stage()->StageId() == game::StageId(stage);
            },
            frames);
    }
    // No frame is stepped: the event is handled inside Publish, so the sub-stage must have changed
    // by the time it returns.
    void StartBattle() {
        ViewEventBus::Publish(EventFinishPreparationStage{});
        ASSERT_EQ(SubStage(), SubStageName::Battle);
    }
    // Kills the wave and waits, under the watchdog, for the battle to end.
    void WinWave(SubStageName expectedNext) {
        _pieces.Kill();
        EXPECT_TRUE(RunUntilSubStage(expectedNext, BattleWatchdogFrames)) << "the battle did not end";
    }
    std::vector<std::string> SubStagesLogged() { return zktest::StagesShown(Logs()); }
    int64_t Soft() { return Get::Service<CurrencySystem>()->GetCurrency(CurrencyType::Soft); }
    int32_t Resource(ResourceType type) { return Get::Service<ResourceSystem>()->GetResource(type); }
    // A missing popup manager counts as no popup shown.
    static bool WinPopupShown() {
        PopupManager* manager = PopupManager::Instance();
        return manager && manager->IsPopupShowed(PopupType::LevelWinPopup);
    }

    // Counts the log entries of one level that contain the text anywhere. An entry that holds it
    // twice still counts once, so an expected 1 means the message was said once.
    int LogsWith(engine::LogLevel level, const std::string& text) {
        int count = 0;
        for (const engine::LogEntry& entry : Logs().Entries(level)) {
            count += entry.Message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Gate falls in the battle of wave 1.
    void FallInFirstBattle() {
        StartBattle();
        ViewEventBus::Publish(EventGateDestroyed{});
        ASSERT_EQ(SubStage(), SubStageName::LastChance);
    }
    // Continues from the lose popup and returns the restart request that follows. The three frames
    // give a rewarded video time to answer, and the count makes sure the answer leads to exactly
    // one restart, not to one for the click and another for the ad.
    EventRequestRestartLevel RestartAfterFail(bool useAd) {
        EventRequestRestartLevel seen;
        int restarts = 0;
        SubscriptionToken token = ViewEventBus::Subscribe([&](const EventRequestRestartLevel& e) {
            seen = e;
            ++restarts;
        });
        _pieces.LoseContinue.Raise(useAd);
        Step(3);
        // The listener writes into this function's locals, so it has to go before they do.
        ViewEventBus::Unsubscribe(token);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result can't do.
        EXPECT_EQ(restarts, 1);
        return seen;
    }

    // Held here as well as by the engine, so a test can script the ad answers and read the
    // recorded calls while the game runs.
    std::shared_ptr<engine::FakePublisherSdk> _sdk;
    zktest::FakeLevelPieces _pieces;
    std::vector<EventLevelStarted> _started;
};

// Plays level 1 from start to finish. The numbers are those of the shipped tables (waves of three
// and five enemies, preparations of 30 and 20 seconds, a gate of 100), so a change to that content
// has to be followed here.
TEST_F(LevelRoadTest, LevelOneWalksBothWavesWithTheShopBetweenIntoLevelTwo) {
    Boot();
    ASSERT_EQ(Progress().LevelIdIncremental, 1);
    EXPECT_EQ(Level().Wave.Value(), 1);
    EXPECT_EQ(Level().GateHealth.Value(), 100.0f);
    EXPECT_EQ(Resource(ResourceType::Water), 10);
    EXPECT_EQ(Resource(ResourceType::Wood), 6);
    EXPECT_EQ(_pieces.CardsGiven, 1);
    EXPECT_EQ(Level().PreparationTimer.Value(), 30);
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0].LevelId, 1);
    EXPECT_TRUE(_started[0].IsCampaignLevel);

    StartBattle();
    EXPECT_EQ(_pieces.Standing(), 3u);
    WinWave(SubStageName::PowerUpShop);
    EXPECT_EQ(_pieces.ShopRequests, 1);
    // A kill doesn't pay at once. Each of the three kills puts a coin in flight, and the balance
    // rises only when the coin lands, for which the 90 frames leave time.
    EXPECT_EQ(LevelCoins::InFlight(), 3);
    Step(90);
    EXPECT_EQ(Soft(), 6) << "three coins of 2 landed";

    _pieces.ShopClosed.Raise();
    EXPECT_EQ(SubStage(), SubStageName::WaveComplete);
    EXPECT_EQ(Level().Wave.Value(), 2) << "the next wave is told before preparation";
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 2));
    EXPECT_EQ(Level().PreparationTimer.Value(), 20);

    StartBattle();
    EXPECT_EQ(_pieces.Standing(), 5u);
    WinWave(SubStageName::LevelComplete);
    EXPECT_EQ(Progress().LevelIdIncremental, 2) << "recorded before the win popup";
    EXPECT_EQ(Progress().CompletedLevels, std::vector<int32_t>{1});
    EXPECT_FALSE(WinPopupShown());
    // 60 frames make up the second, and one more carries the game past it.
    Step(61);
    EXPECT_TRUE(WinPopupShown()) << "the win popup is asked for 1 s later";

    _pieces.WinContinue.Raise();
    EXPECT_EQ(_pieces.WinContinue.Count(), 0u) << "leaving hides the level complete sub-stage";
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    ASSERT_NE(Level().CurrentLevelOrigin, nullptr);
    EXPECT_EQ(Level().CurrentLevelOrigin->LevelId, 2);
    EXPECT_EQ(Level().Wave.Value(), 1);
    EXPECT_EQ(Level().GateHealth.Value(), 150.0f);
    EXPECT_EQ(Soft(), 0) << "a level's soft currency starts from nothing";
    EXPECT_EQ(Resource(ResourceType::Water), 12);
    // The second wave loops back to Preparation inside the same showing of the gameplay stage,
    // without a load. The next level goes through Transition, Gameplay and LevelLoad again, which
    // is why level-wide values such as the gate and the resources start afresh there.
    EXPECT_EQ(SubStagesLogged(),
              (std::vector<std::string>{"Loading", "Transition", "Gameplay", "LevelLoad", "Preparation", "Battle",
                                        "PowerUpShop", "WaveComplete", "Preparation", "Battle", "LevelComplete",
                                        "Transition", "Gameplay", "LevelLoad", "Preparation"}));
    // Level 2 is played on its own background's template.
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, "Prefabs/Levels/"), 0);
    EXPECT_EQ(Level().LevelView->GetSceneObject().GetName(), "Level_Snow");
}

// One way for a level's background to have no usable template, with the error that must be logged
// for it.
struct FallbackCase {
    const char* Name;
    LevelBgType Background;
    // Registered under the background's path instead of the shipped one; null: the shipped one stands.
    const char* Template;
    const char* Error;
};

class LevelTemplateFallbackTest : public LevelRoadTest, public testing::WithParamInterface<FallbackCase> {};

// A level whose background has no usable template is played on the basic one, said once.
TEST_P(LevelTemplateFallbackTest, ALevelWithoutAUsableTemplateIsPlayedOnTheBasicOne) {
    Boot();
    // Boot has already loaded level 1 on its shipped background. The changed row takes effect
    // through the restart below, which loads the level anew.
    Get::LevelsEconomy().Levels[0].LevelBg = GetParam().Background;
    if (GetParam().Template) {
        engine::Templates::Register("Prefabs/Levels/Level_Snow", nlohmann::ordered_json::parse(GetParam().Template));
    }
    // Drops what the first load logged, so the counts below belong to the restart alone.
    Logs().Clear();
    EventRequestRestartLevel restart;
    restart.LevelOrigin = Level().CurrentLevelOrigin;
    ViewEventBus::Publish(restart);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    ASSERT_NE(Level().LevelView, nullptr);
    EXPECT_EQ(Level().LevelView->GetSceneObject().GetName(), "Level_Basic");
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, GetParam().Error), 1);
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, "it is played on Prefabs/Levels/Level_Basic"), 1);
    StartBattle();
    EXPECT_EQ(_pieces.Standing(), 3u) << "the level still plays";
}

// The first case uses a background value that no template is made for; the number ends up in the
// path, hence Level_7. The second has a template under the right path that parses well but
// contains only a name, so it is found and still can't be played.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTemplateFallbackTest,
    testing::Values(FallbackCase{"UnknownBackground", static_cast<LevelBgType>(7), nullptr,
                                 "The level 1 has no template Prefabs/Levels/Level_7"},
                    FallbackCase{"NoLevelView", LevelBgType::Snow, R"({"name": "Level_Snow"})",
                                 "The template Prefabs/Levels/Level_Snow holds no level view"}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.Name); });

// Counter is the running number of the level to play and may pass the end of the table; Level is
// the table id it must map to. Logged tells whether the counter is one that names no level at all.
struct CounterCase {
    int32_t Counter;
    int32_t Level;
    bool Logged;
};

class LevelCounterTest : public LevelRoadTest, public testing::WithParamInterface<CounterCase> {};

// With the shipped ten levels: the counter names itself up to the last level, then wraps.
TEST_P(LevelCounterTest, TheCounterMapsOntoTheLevelsTable) {
    Boot();
    EXPECT_EQ(GameplayStage::GetLevelId(GetParam().Counter), GetParam().Level);
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, "names no level; level 1 is played"), GetParam().Logged ? 1 : 0);
}

// With ten levels, 10 is the last counter that names itself, 11 wraps to 1, and 22 wraps twice to
// 2. Wrapping is normal play and logs nothing. 0 and -7 are errors played as level 1; -7 also
// covers the negative remainder, since -7 % 10 is -7 in C++ and matches no id.
INSTANTIATE_TEST_SUITE_P(Cases, LevelCounterTest,
                         testing::Values(CounterCase{1, 1, false}, CounterCase{2, 2, false},
                                         CounterCase{10, 10, false}, CounterCase{11, 1, false},
                                         CounterCase{22, 2, false}, CounterCase{0, 1, true},
                                         CounterCase{-7, 1, true}));

// Tries two tables that give the wrap nothing to count with: ten rows whose ids are all 0, then no
// rows. Both lookups must return, answer 1 and log the error, which makes the 2 counted at the
// end.
TEST_F(LevelRoadTest, ATableWithoutAPositiveLevelIdPlaysLevelOneInsteadOfLoopingForEver) {
    Boot();
    std::vector<LevelEconomy>& levels = Get::LevelsEconomy().Levels;
    for (LevelEconomy& level : levels) {
        level.LevelId = 0;
    }
    EXPECT_EQ(GameplayStage::GetLevelId(5), 1);
    // The level being played keeps its row; the table is put back before the world ends.
    std::vector<LevelEconomy> kept = std::move(levels);
    // A moved-from vector is only promised to be in some valid state; clearing it makes sure the
    // lookup below meets an empty table. The rows themselves live on in the kept vector at their
    // old addresses.
    levels.clear();
    EXPECT_EQ(GameplayStage::GetLevelId(5), 1);
    levels = std::move(kept);
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, "holds no level with a positive id; level 1 is played"), 2);
}

TEST_F(LevelRoadTest, WinningTheLastLevelWrapsTheNextLevelToTheFirst) {
    Boot();
    const auto last = static_cast<int32_t>(Get::LevelsEconomy().Levels.size());
    // Only the counter is moved to the last level; level 1 is still the one on the field. Winning
    // it therefore records 10 + 1 = 11 without the nine levels before being played.
    Progress().LevelIdIncremental = last;
    ViewEventBus::Publish(EventCheatCompleteLevel{});
    EXPECT_EQ(Progress().LevelIdIncremental, last + 1);
    _pieces.WinContinue.Raise();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    // The counter keeps its 11 while the level played is number 1: the wrap is applied when the
    // level is chosen, not to the stored progress.
    EXPECT_EQ(Level().LevelIdIncremental.Value(), last + 1);
    ASSERT_NE(Level().CurrentLevelOrigin, nullptr);
    EXPECT_EQ(Level().CurrentLevelOrigin->LevelId, 1);
}

TEST_F(LevelRoadTest, AFallenGateRevivedByAVideoRefillsTheGateAndTheBattleStillEnds) {
    Boot();
    FallInFirstBattle();
    // The test publishes the fall without any damage being dealt, so the health is set to 0 by
    // hand. Without this the refill to 100 below couldn't be told from a gate that was never
    // touched.
    Level().GateHealth.SetValue(0);
    ViewEventBus::Publish(EventRequestReviveLevel{});
    EXPECT_EQ(SubStage(), SubStageName::LastChance) << "the reward arrives from the next frame";
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Battle, 5));
    EXPECT_EQ(Level().GateHealth.Value(), 100.0f);
    EXPECT_EQ(_pieces.Standing(), 3u) << "nothing is spawned again";
    WinWave(SubStageName::PowerUpShop);
}

// The kills come while the battle sub-stage isn't shown, so they end nothing. After the revive no
// enemy is left to raise another kill, and the battle has to find the empty field by itself within
// the watchdog's frames.
TEST_F(LevelRoadTest, AFieldClearedDuringLastChanceEndsTheBattleAfterTheRevive) {
    Boot();
    FallInFirstBattle();
    _pieces.Kill();
    Step(5);
    EXPECT_EQ(SubStage(), SubStageName::LastChance);
    ViewEventBus::Publish(EventRequestReviveLevel{});
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Battle, 5));
    EXPECT_TRUE(RunUntilSubStage(SubStageName::PowerUpShop, BattleWatchdogFrames));
}

TEST_F(LevelRoadTest, ARewardThatArrivesAfterTheRefusalRevivesNothing) {
    Boot();
    // The fake keeps the video's answer back until the test releases it, which lets the refusal
    // come first.
    _sdk->RewardedAnswer = engine::FakePublisherSdk::AdAnswer::NeverAnswer;
    FallInFirstBattle();
    ViewEventBus::Publish(EventRequestReviveLevel{});
    _pieces.ReviveRefused.Raise();
    ASSERT_EQ(SubStage(), SubStageName::LevelFail);
    // Gives a late revive something to change: if the reward were still applied, the gate would be
    // refilled and the last check would see more than 0.
    Level().GateHealth.SetValue(0);
    _sdk->AnswerHeldRewarded(true);
    Step(5);
    EXPECT_EQ(SubStage(), SubStageName::LevelFail);
    EXPECT_EQ(Level().GateHealth.Value(), 0.0f);
}

// How the player leaves the lose popup, how the video answers, and whether the restart must then
// carry the ad bonus.
struct RestartCase {
    const char* Name;
    bool UseAd;
    engine::FakePublisherSdk::AdAnswer Answer;
    bool Bonus;
};

class LevelFailRestartTest : public LevelRoadTest, public testing::WithParamInterface<RestartCase> {};

// Refusing the revive fails the level; the lose popup restarts it, with the ad bonus only when the video
// rewards, and never leaves the player on the failed level.
TEST_P(LevelFailRestartTest, TheLosePopupRestartsTheSameLevel) {
    Boot();
    // An empty model is enough here, because it only has to be gone after the failure. The pieces'
    // snapshot switch stays off, so it couldn't be resumed in any case.
    Progress().CurrentLevelModel = std::make_shared<LevelModel>();
    _sdk->RewardedAnswer = GetParam().Answer;
    FallInFirstBattle();
    _pieces.ReviveRefused.Raise();
    ASSERT_EQ(SubStage(), SubStageName::LevelFail);
    EXPECT_EQ(Progress().CurrentLevelModel, nullptr) << "a failed level is never resumed";

    EventRequestRestartLevel restart = RestartAfterFail(GetParam().UseAd);
    EXPECT_EQ(restart.AdBonusUsed, GetParam().Bonus);
    EXPECT_EQ(restart.Reason, GetParam().Bonus ? RestartReason::LevelFailAdBonus : RestartReason::LevelFail);
    ASSERT_NE(restart.LevelOrigin, nullptr);
    EXPECT_EQ(restart.LevelOrigin->LevelId, 1);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    EXPECT_EQ(Level().CurrentLevelOrigin->LevelId, 1);
    EXPECT_EQ(Level().GateHealth.Value(), 100.0f);
    // Level 1 normally starts with 10 water; the bonus raises that to 20.
    EXPECT_EQ(Resource(ResourceType::Water), GetParam().Bonus ? 20 : 10);
}

// Only a video that was asked for and rewarded gives the bonus. "Close" has a video that would
// succeed, so a bonus there would mean the ad was used without the player choosing it. The failed
// and the cancelled video must both still restart the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFailRestartTest,
    testing::Values(RestartCase{"Close", false, engine::FakePublisherSdk::AdAnswer::Succeed, false},
                    RestartCase{"AdRewarded", true, engine::FakePublisherSdk::AdAnswer::Succeed, true},
                    RestartCase{"AdWithoutReward", true, engine::FakePublisherSdk::AdAnswer::Fail, false},
                    RestartCase{"AdClosedEarly", true, engine::FakePublisherSdk::AdAnswer::Cancel, false}),
    [](const testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.Name); });

// With its only enemy id unknown, the first wave puts nobody on the field. No kill will ever be
// raised, so the battle can't wait for one; it must end within two frames and leave a warning.
TEST_F(LevelRoadTest, AWaveThatSpawnsNothingIsCompleteAtOnce) {
    _pieces.UnknownEnemies = {"Goblin"};
    Boot();
    StartBattle();
    EXPECT_TRUE(RunUntilSubStage(SubStageName::PowerUpShop, 2));
    EXPECT_EQ(LogsWith(engine::LogLevel::Warning, "The wave 1 of level 1 spawns no enemy"), 1);
}

// Two of the three enemies fall and 120 frames pass, far more than the watchdog's 10, so a battle
// that ended on any kill, or merely late, would show. The last enemy then ends it.
TEST_F(LevelRoadTest, HeroDeathsAndPartialKillsNeverEndTheWave) {
    Boot();
    StartBattle();
    _pieces.Kill(2);
    Step(120);
    EXPECT_EQ(SubStage(), SubStageName::Battle);
    WinWave(SubStageName::PowerUpShop);
}

TEST_F(LevelRoadTest, CoinsInFlightWhenTheLevelRestartsAreCreditedToThatLevelOnly) {
    Boot();
    StartBattle();
    _pieces.Kill(2);
    ASSERT_EQ(LevelCoins::InFlight(), 2);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<DropItem>().size(), 2u) << "each coin shows its drop";
    int64_t credited = 0;
    // Adds up the changes instead of reading the balance, because the restarted level sets the
    // balance back to 0 and would hide the payment. Two coins of 2 give the 4 checked right after
    // the publish, before another frame runs.
    Get::Service<CurrencySystem>()->CurrencyValueChanged.Add(
        Action<CurrencyType, int64_t>(this, [&credited](CurrencyType, int64_t delta) { credited += delta; }));
    EventRequestRestartLevel restart;
    restart.LevelOrigin = Level().CurrentLevelOrigin;
    ViewEventBus::Publish(restart);
    EXPECT_EQ(credited, 4) << "credited as the level is left";
    EXPECT_EQ(LevelCoins::InFlight(), 0);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<DropItem>().size(), 0u) << "back in their pool";
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    // Longer than the 90 frames in which the coins land in the level one walk, so a coin left over
    // from the old level would have shown up in the balance.
    Step(120);
    EXPECT_EQ(Soft(), 0) << "nothing lands in the restarted level";
}

// The level is failed in the same frame in which it was completed, well before the win popup's
// second is over. The 120 frames cover that delay twice, and the empty listener list shows that
// the sub-stage also gave up its subscription when it was left.
TEST_F(LevelRoadTest, LeavingLevelCompleteBeforeItsPopupCancelsThePopup) {
    Boot();
    ViewEventBus::Publish(EventCheatCompleteLevel{});
    ASSERT_EQ(SubStage(), SubStageName::LevelComplete);
    ViewEventBus::Publish(EventCheatFailLevel{});
    ASSERT_EQ(SubStage(), SubStageName::LevelFail);
    Step(120);
    EXPECT_FALSE(WinPopupShown());
    EXPECT_EQ(_pieces.WinContinue.Count(), 0u);
}

// The same sub-stage is entered twice and must behave differently: after the level load the count
// stays at 0, and after the shop and WaveComplete it becomes 1. A write on each entry would give
// 2.
TEST_F(LevelRoadTest, OnlyAPreparationAfterAWaveCompleteWritesTheSnapshot) {
    Boot();
    EXPECT_EQ(_pieces.SnapshotWrites, 0) << "the first preparation of a level writes none";
    StartBattle();
    WinWave(SubStageName::PowerUpShop);
    _pieces.ShopClosed.Raise();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 2));
    EXPECT_EQ(_pieces.SnapshotWrites, 1);
}

TEST_F(LevelRoadTest, ASavedLevelResumesAtItsWaveWithItsGateAndResources) {
    _pieces.WithSnapshot = true;
    auto model = std::make_shared<LevelModel>();
    // The saved values differ from those of a fresh level 1, where the gate is 100, the wave 1 and
    // the soft currency 0, so a load that ignored the model would fail the checks.
    model->Level = 1;
    model->Wave = 2;
    model->GateHealth = 40;
    model->Resources.Set(ResourceType::Iron, 7);
    model->Currencies.Set(CurrencyType::Soft, 9);
    Boot(model);
    EXPECT_EQ(SubStagesLogged(), (std::vector<std::string>{"Loading", "Transition", "Gameplay", "LevelResume",
                                                           "Preparation"}));
    EXPECT_EQ(Level().Wave.Value(), 2);
    EXPECT_EQ(Level().GateHealth.Value(), 40.0f);
    EXPECT_EQ(Resource(ResourceType::Iron), 7);
    EXPECT_EQ(Soft(), 9);
    // 20 seconds is the second wave's own time; the first wave's would be 30.
    EXPECT_EQ(Level().PreparationTimer.Value(), 20);
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_TRUE(_started[0].IsCampaignLevel);
    EXPECT_EQ(_pieces.SnapshotWrites, 0) << "the first preparation after a resume writes none";
    StartBattle();
    // Wave 2 is the level's last, so the battle leads straight to LevelComplete with no shop in
    // between.
    WinWave(SubStageName::LevelComplete);
}

TEST_F(LevelRoadTest, ASavedLevelMakesTheNextShowingStartWithTheResume) {
    // The switch is on from the start, but without a stored model the first showing is still an
    // ordinary level load.
    _pieces.WithSnapshot = true;
    Boot();
    auto model = std::make_shared<LevelModel>();
    model->Level = 1;
    model->Wave = 2;
    model->GateHealth = 55;
    Progress().CurrentLevelModel = model;
    ViewEventBus::Publish(EventCheatCompleteLevel{});
    // Stored again after the win, so that a model is there for the next showing whatever
    // completing the level did to the first one.
    Progress().CurrentLevelModel = model;
    _pieces.WinContinue.Raise();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    std::vector<std::string> logged = SubStagesLogged();
    ASSERT_GE(logged.size(), 2u);
    // The last entry is the preparation just reached; the one before it tells whether the level
    // was resumed or loaded.
    EXPECT_EQ(logged[logged.size() - 2], "LevelResume");
    EXPECT_EQ(Level().GateHealth.Value(), 55.0f);
}

// A value for the rating constant, and whether winning wave 1 of level 1 must then bring up the
// prompt.
struct RateUsCase {
    const char* Name;
    const char* Value;  // nullptr: the constant is missing
    bool Prompted;
};

class RateUsTest : public LevelRoadTest, public testing::WithParamInterface<RateUsCase> {};

// The prompt comes once, after the configured level and wave; a missing or short constant asks for none and
// the wave still advances.
TEST_P(RateUsTest, TheRatingPromptFollowsItsConstant) {
    Boot();
    auto& constants = Get::GameEconomy().Constants;
    // Takes the shipped constant out first, so the case's value is the only one the game can find.
    // The "Missing" case adds nothing back.
    std::erase_if(constants, [](const GameConstantEconomy& c) { return c.id == "RateUsLevelWave"; });
    if (GetParam().Value) {
        GameConstantEconomy constant;
        constant.id = "RateUsLevelWave";
        constant.value = GetParam().Value;
        constants.push_back(constant);
    }
    StartBattle();
    WinWave(SubStageName::PowerUpShop);
    _pieces.ShopClosed.Raise();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 2));
    EXPECT_EQ(Level().Wave.Value(), 2);
    // The stored flag and the SDK call are checked separately: the first is what the progress
    // remembers, the second shows that the dialog was really asked for, and only once.
    EXPECT_EQ(Progress().IsRateUsShowed, GetParam().Prompted);
    int dialogs = static_cast<int>(std::count(_sdk->Calls.begin(), _sdk->Calls.end(), "ShowRatingDialog"));
    EXPECT_EQ(dialogs, GetParam().Prompted ? 1 : 0);
}

// The test wins wave 1 of level 1, so "1,1" matches and "2,2" doesn't. "1" names a level but no
// wave; it must be treated like a missing constant and not stop the road to wave 2.
INSTANTIATE_TEST_SUITE_P(Cases, RateUsTest,
                         testing::Values(RateUsCase{"AtLevel1Wave1", "1,1", true},
                                         RateUsCase{"Elsewhere", "2,2", false},
                                         RateUsCase{"Short", "1", false}, RateUsCase{"Missing", nullptr, false}),
                         [](const testing::TestParamInfo<RateUsCase>& info) { return std::string(info.param.Name); });

// The state of the buildings and the tutorial lock before the countdown, the seconds to let pass,
// and the time and state expected afterwards.
struct TimerCase {
    const char* Name;
    bool Building;
    bool Working;
    bool TutorLock;
    int32_t TimerAtStart;  // below 0: the wave's own
    int Seconds;
    int32_t Timer;
    PreparationTimerState State;
};

// A building that only takes part in the level's lists.
struct StandInBuilding : Building {};

class PreparationTimerTest : public LevelRoadTest, public testing::WithParamInterface<TimerCase> {};

// The countdown runs on whole seconds of game time once the first building works, and never below 0.
TEST_P(PreparationTimerTest, TheCountdownFollowsTheBuildings) {
    Boot();
    const TimerCase& c = GetParam();
    StandInBuilding building;
    if (c.Building) {
        // The list refers to the test's local building, so it is emptied at the end of the test,
        // before the building goes out of scope.
        Level().BuildingsOnLevel.push_back(LogicRef<Building>(building));
    }
    _pieces.Working = c.Working;
    Level().IsPreparationTimerLockedByTutor = c.TutorLock;
    if (c.TimerAtStart >= 0) {
        Level().PreparationTimer.SetValue(c.TimerAtStart);
    }
    // 60 frames make one second and the extra frame carries the game past the last one: 3 seconds
    // are 181 frames, which take a running timer from 30 to 27.
    Step(60 * c.Seconds + 1);
    EXPECT_EQ(Level().PreparationTimer.Value(), c.Timer);
    EXPECT_EQ(Level().PreparationTimerState.Value(), c.State);
    // The buildings' work animation is tied to the state, not to a building working: it is on even
    // while no building stands, and goes off only when the time has run out.
    EXPECT_EQ(Level().IsBuildingsWorkAnimated.Value(), c.State != PreparationTimerState::WaitingForBattle);
    EXPECT_EQ(SubStage(), SubStageName::Preparation) << "the countdown never starts the battle";
    Level().BuildingsOnLevel.clear();
}

// With -1 the wave's own 30 seconds stay. A building that isn't working holds the timer at 30, and
// the tutorial lock does so even with a working one, showing the same state as no building.
// "RunsOut" starts at 1 and lets three seconds pass, so it must stop at 0 and not reach -2;
// "AtZero" must report the end though there is nothing left to count.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreparationTimerTest,
    testing::Values(
        TimerCase{"NoBuilding", false, false, false, -1, 3, 30, PreparationTimerState::WaitingForBuilding},
        TimerCase{"OutsideTheZone", true, false, false, -1, 3, 30, PreparationTimerState::WaitingForWorkingBuilding},
        TimerCase{"Working", true, true, false, -1, 3, 27, PreparationTimerState::Running},
        TimerCase{"LockedByTutor", true, true, true, -1, 3, 30, PreparationTimerState::WaitingForBuilding},
        TimerCase{"RunsOut", true, true, false, 1, 3, 0, PreparationTimerState::WaitingForBattle},
        TimerCase{"AtZero", true, true, false, 0, 1, 0, PreparationTimerState::WaitingForBattle}),
    [](const testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.Name); });

TEST_F(LevelRoadTest, TheCountdownGoesOnWhenTheFirstWorkingBuildingStops) {
    Boot();
    StandInBuilding building;
    Level().BuildingsOnLevel.push_back(LogicRef<Building>(building));
    _pieces.Working = true;
    // The first second passes with a working building, 30 to 29. The next 120 frames pass without
    // one and must still take two more, down to 27: a working building is needed to start the
    // countdown, not to keep it going.
    Step(61);
    _pieces.Working = false;
    Step(120);
    EXPECT_EQ(Level().PreparationTimer.Value(), 27);
    EXPECT_EQ(Level().PreparationTimerState.Value(), PreparationTimerState::Running);
    Level().BuildingsOnLevel.clear();
}

// The start entries given to level 1, the amounts expected after the load, and the error for an
// entry that can't be applied.
struct StartResourceCase {
    const char* Name;
    std::vector<BuildingResourceData> Entries;
    int32_t Water;
    int32_t Wood;
    int64_t Soft;
    const char* Error;  // nullptr: none
};

class StartResourceTest : public LevelRoadTest, public testing::WithParamInterface<StartResourceCase> {};

// A level load starts every resource and the soft currency at 0, then sets the start entries; an entry that
// names nothing it can apply is skipped, said, and the others still apply.
TEST_P(StartResourceTest, TheLevelLoadSetsTheStartResources) {
    Boot();
    // Leaves some iron behind from the level being played. No case gives iron, so the 0 checked
    // below can only come from the load's reset.
    Get::Service<ResourceSystem>()->SetResource(ResourceType::Iron, 9);
    // Replaces the whole list of the first row. The restart below is what applies it, since Boot
    // has already loaded the level with the shipped entries.
    Get::LevelsEconomy().Levels[0].StartResources = GetParam().Entries;
    EventRequestRestartLevel restart;
    restart.LevelOrigin = Level().CurrentLevelOrigin;
    ViewEventBus::Publish(restart);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    EXPECT_EQ(Resource(ResourceType::Water), GetParam().Water);
    EXPECT_EQ(Resource(ResourceType::Wood), GetParam().Wood);
    EXPECT_EQ(Resource(ResourceType::Iron), 0);
    EXPECT_EQ(Soft(), GetParam().Soft);
    if (GetParam().Error) {
        EXPECT_EQ(LogsWith(engine::LogLevel::Error, GetParam().Error), 1);
    }
}

using BPT = BuildingProductionType;
// Entries set an amount and don't add to it: water 5 and then 8 gives 8, not 13. Names are matched
// as text, so "1" isn't taken as the number of a resource. In the cases with a bad entry followed
// by a good one, the good one must still arrive, such as the 3 wood after "Gold" or the 40 soft
// after the unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartResourceTest,
    testing::Values(
        StartResourceCase{"LastOfATypeWins", {zktest::CostEntry(BPT::Resource, "Water", 5), zktest::CostEntry(BPT::Resource, "Water", 8)}, 8, 0, 0,
                          nullptr},
        StartResourceCase{"UnknownResource", {zktest::CostEntry(BPT::Resource, "Gold", 5), zktest::CostEntry(BPT::Resource, "Wood", 3)}, 0, 3, 0,
                          "Unknown resource in start resources: 'Gold'"},
        StartResourceCase{"ANumberIsNoName", {zktest::CostEntry(BPT::Resource, "1", 5)}, 0, 0, 0,
                          "Unknown resource in start resources: '1'"},
        StartResourceCase{"Unit", {zktest::CostEntry(BPT::Unit, "Rooster", 2), zktest::CostEntry(BPT::Currency, "Soft", 40)}, 0, 0, 40,
                          "Unsupported production type in start resources: Unit"},
        StartResourceCase{"UnknownCurrency", {zktest::CostEntry(BPT::Currency, "Diamonds", 1), zktest::CostEntry(BPT::Resource, "Water", 2)}, 2, 0,
                          0, "Unknown currency in start resources: 'Diamonds'"}),
    [](const testing::TestParamInfo<StartResourceCase>& info) { return std::string(info.param.Name); });

TEST_F(LevelRoadTest, ALevelWithoutItsFirstWaveIsReportedOnceAndStillPlays) {
    Boot();
    // Renames the first wave, so the lookup for wave 1 finds nothing while the level still has all
    // its rows.
    Get::LevelsEconomy().Levels[0].Waves[0].WaveId = 7;
    EventRequestRestartLevel restart;
    restart.LevelOrigin = Level().CurrentLevelOrigin;
    ViewEventBus::Publish(restart);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    EXPECT_EQ(Level().WaveEconomy, nullptr);
    EXPECT_EQ(Level().PreparationTimer.Value(), 0);
    // With no wave there is nobody to spawn, and the battle has to end by itself like one whose
    // enemies are unknown. The single error counted below covers the preparation and the battle
    // together.
    StartBattle();
    EXPECT_TRUE(RunUntilSubStage(SubStageName::PowerUpShop, BattleWatchdogFrames));
    EXPECT_EQ(LogsWith(engine::LogLevel::Error, "The level 1 has no wave 1"), 1);
}

TEST_F(LevelRoadTest, TheAutoplayPlayerPressesTheStartButtonThroughTheInput) {
    Boot();
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::CreateWithRect("AutoplayCanvas");
    canvas->AddComponent<engine::Canvas>();
    // The player looks for its button by this name. The image gives the button a graphic, so that
    // a press sent through the input has something on the canvas to hit.
    engine::SceneObject& element =
        zktest::ElementAtLowerLeft(AutoplayPlayer::StartButtonName, *canvas, {400, 100}, {280, 120});
    element.AddComponent<engine::Image>();
    auto& button = element.AddComponent<engine::Button>();
    button.TargetGraphic = element.GetComponent<engine::Image>();
    int clicks = 0;
    button.OnClick.AddListener([&clicks] {
        ++clicks;
        // Here the click alone finishes the preparation; the test doesn't publish the event
        // itself. Reaching the battle therefore proves that the player's press arrived.
        ViewEventBus::Publish(EventFinishPreparationStage{});
    });

    AutoplayPlayer::Start(0);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Battle, 5));
    EXPECT_EQ(clicks, 1);
    WinWave(SubStageName::PowerUpShop);
    _pieces.ShopClosed.Raise();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Battle, 10)) << "pressed again in the next preparation";
    EXPECT_EQ(clicks, 2);
    std::vector<std::string> story = AutoplayPlayer::Story();
    // No enemy damaged the gate in the first wave, so the story tells wave 2 beginning with the
    // full 100.
    EXPECT_NE(std::find(story.begin(), story.end(), "level 1 wave 2: the battle begins, gate 100"), story.end());
}

TEST_F(LevelRoadTest, TheAutoplayPlayerWithoutAStartButtonSaysSoAndWaits) {
    Boot();
    AutoplayPlayer::Start(1);
    // The player meets the missing button again on frame after frame, yet the message may appear
    // only once in the 120 frames, and the preparation must stay as it is.
    Step(120);
    EXPECT_EQ(SubStage(), SubStageName::Preparation);
    EXPECT_EQ(LogsWith(engine::LogLevel::Info, "Autoplay: there is no start button on screen; the player waits"),
              1);
}

TEST_F(LevelRoadTest, TheAutoplayPlayerEndsTheRunOnceItsLevelsAreWon) {
    Boot();
    // Asks for a run of one level. Completing that level is then enough to stop the player and
    // request the application's quit.
    AutoplayPlayer::Start(1);
    Step();
    ViewEventBus::Publish(EventCheatCompleteLevel{});
    Step(2);
    EXPECT_EQ(AutoplayPlayer::LevelsCompleted(), 1);
    EXPECT_FALSE(AutoplayPlayer::IsRunning());
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(LevelRoadTest, TheApplicationLoadedCallIsMadeOnceAndTheBannerFollowsTheRatingPrompt) {
    Boot();
    EXPECT_FALSE(_sdk->BannerShown) << "no banner before the rating prompt";
    // Set between two showings of the gameplay stage. The restart brings the second one, which has
    // to look at the flag again and show the banner.
    Progress().IsRateUsShowed = true;
    EventRequestRestartLevel restart;
    restart.LevelOrigin = Level().CurrentLevelOrigin;
    ViewEventBus::Publish(restart);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 300));
    EXPECT_TRUE(_sdk->BannerShown);
    int loaded = 0;
    // The recorded events cover the whole run, including the first showing in Boot, so a call made
    // at each showing would be counted as 2.
    for (const engine::AnalyticsEvent& event : _sdk->Events) {
        loaded += event.Name == "application_loaded" ? 1 : 0;
    }
    EXPECT_EQ(loaded, 1) << "once per run, over two showings";
}

}  // namespace
}  // namespace game
