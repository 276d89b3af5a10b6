#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "App/AutoplayScreen.h"
#include "Engine/Core/Guid.h"
#include "Engine/Platform/AnalyticsJournal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/DeviceClock.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Battle/CharacterService.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/UI/PopupType.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Serialization/GameDataReader.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ShippedGame.h"

namespace game {
namespace {

// Ten minutes of play at the test's frame rate: far more than level 1 lasts, won or lost.
constexpr int64_t WatchdogFrames = 60 * 600;

bool Told(std::string_view prefix) {
    const auto& story = AutoplayPlayer::Story();
    return std::any_of(story.begin(), story.end(), [prefix](const std::string& line) { return line.starts_with(prefix); });
}

std::string StoryText() {
    std::string text;
    for (const std::string& line : AutoplayPlayer::Story()) {
        text += line + "\n";
    }
    return text;
}

// The running game on its shipped content, wired as the executable wires it, played by the scripted player.
class AutoplayGameTest : public zktest::EngineTest {
protected:
    void Boot() { zktest::BootShippedGame(App()); }

    bool PlayUntil(const std::function<bool()>& done) { return App().RunUntil(done, WatchdogFrames); }

    static LevelViewVars& Level() { return Get::LevelViewVars(); }
    static SubStageName SubStage() { return Level().CurrentSubStage.Value(); }
    static int32_t LevelId() {
        return Level().CurrentLevelOrigin ? Level().CurrentLevelOrigin->LevelId : 0;
    }
    // From now on every change of the current sub-stage is kept in SubStages.
    void WatchSubStages() {
        Level().CurrentSubStage.AddListener(
            Action<const SubStageName&>(this, [this](const SubStageName& stage) { SubStages.push_back(stage); }));
    }

    std::vector<SubStageName> SubStages;
};

TEST_F(AutoplayGameTest, TheScriptedPlayerBuildsFightsAndWinsTheFirstLevel) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(1);
    ASSERT_TRUE(PlayUntil([] { return !AutoplayPlayer::IsRunning() || AutoplayPlayer::LevelsLost() > 0; }))
        << StoryText();
    EXPECT_EQ(AutoplayPlayer::LevelsCompleted(), 1) << StoryText();
    EXPECT_EQ(AutoplayPlayer::LevelsLost(), 0);
    EXPECT_GT(AutoplayPlayer::BuildingsPlaced(), 0);
    EXPECT_TRUE(Told("level 1 begins"));
    EXPECT_TRUE(Told("level 1: builds a "));
    EXPECT_TRUE(Told("level 1 wave 1: the battle begins"));
    EXPECT_TRUE(Told("level 1 won after "));
    EXPECT_TRUE(App().IsQuitRequested());
}

// The campaign's start as the README's run command plays it: three levels won and recorded in the progress as a
// player's would be (a level lost on the way is played again, as a player would).
TEST_F(AutoplayGameTest, TheScriptedPlayerWinsTheFirstThreeLevelsAndTheProgressRecordsThem) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(3);
    ASSERT_TRUE(PlayUntil([] { return !AutoplayPlayer::IsRunning(); })) << StoryText();
    EXPECT_EQ(AutoplayPlayer::LevelsCompleted(), 3) << StoryText();
    const ProgressData& progress = *Get::Service<ProgressService>()->ProgressData();
    EXPECT_EQ(progress.LevelIdIncremental, 4);
    EXPECT_EQ(progress.CompletedLevels, (std::vector<int32_t>{1, 2, 3}));
}

// The start button only shows once a working building has run the preparation's countdown down, so a player
// who only presses start never gets a battle: level 1 waits in its first preparation.
TEST_F(AutoplayGameTest, APassivePlayerNeverBuildsAndSoNeverGetsTheStartButton) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::SetPassive(true);
    AutoplayPlayer::Start(1);
    App().RunFor(90.0);
    EXPECT_EQ(Get::LevelViewVars().CurrentSubStage.Value(), SubStageName::Preparation);
    EXPECT_EQ(Get::LevelViewVars().Wave.Value(), 1);
    EXPECT_EQ(AutoplayPlayer::BuildingsPlaced(), 0);
    EXPECT_TRUE(Get::LevelViewVars().BuildingsOnLevel.empty());
    EXPECT_TRUE(Told("there is no start button on screen; the player waits"));
    EXPECT_FALSE(Told("level 1 wave 1: the battle begins"));
}

// The road through level 1 with the built-in content and the real shop, into level 2, as the sub-stages and
// the level's state show it along the way.
TEST_F(AutoplayGameTest, LevelOnePlaysBothWavesWithTheShopBetweenAndLevelTwoFollowsOnItsOwnField) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(0);
    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Preparation && LevelId() == 1; }));
    WatchSubStages();
    ASSERT_NE(Level().LevelView, nullptr);
    EXPECT_EQ(Level().LevelView->GetSceneObject().GetName(), "Level_Basic");

    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::PowerUpShop; })) << StoryText();
    EXPECT_EQ(Level().Wave.Value(), 1);
    EXPECT_EQ(Get::Service<CharacterService>()->EnemiesAlive(), 0u) << "the shop opens on a cleared field";
    ASSERT_TRUE(PlayUntil([] {
        PopupManager* popups = PopupManager::Instance();
        return popups && popups->IsPopupShowed(PopupType::PowerUpShopPopup);
    })) << "the real shop is shown";
    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Preparation; })) << StoryText();
    EXPECT_EQ(Level().Wave.Value(), 2);
    EXPECT_FALSE(Level().BuildingsOnLevel.empty()) << "the buildings stay for the next wave";

    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Preparation && LevelId() == 2; }))
        << StoryText();
    EXPECT_EQ(SubStages, (std::vector<SubStageName>{SubStageName::Battle, SubStageName::PowerUpShop,
                                                    SubStageName::WaveComplete, SubStageName::Preparation,
                                                    SubStageName::Battle, SubStageName::LevelComplete,
                                                    SubStageName::LevelLoad, SubStageName::Preparation}));
    const ProgressData& progress = *Get::Service<ProgressService>()->ProgressData();
    EXPECT_EQ(progress.CompletedLevels, std::vector<int32_t>{1});
    EXPECT_EQ(progress.LevelIdIncremental, 2);
    // Level 2 starts afresh on its own field: its template, gate, wave and start resources, nothing left of
    // level 1.
    ASSERT_NE(Level().LevelView, nullptr);
    EXPECT_EQ(Level().LevelView->GetSceneObject().GetName(), "Level_Snow");
    EXPECT_EQ(Level().Wave.Value(), 1);
    EXPECT_EQ(Level().GateHealth.Value(), 150.0f);
    EXPECT_EQ(Get::Service<ResourceSystem>()->GetResource(ResourceType::Water), 12);
    EXPECT_TRUE(Level().EnemiesOnLevel.empty());
    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    for (const engine::LogEntry& entry : Logs().Entries(engine::LogLevel::Error)) {
        EXPECT_EQ(entry.Message.find("Prefabs/Levels/"), std::string::npos) << entry.Message;
    }
}

// The dark forest's first wave, played where the campaign reaches it (level 6): the enemies come from its
// areas, find their way between the pines to the heroes and the gate, and the battle ends, won or lost.
TEST_F(AutoplayGameTest, TheDarkForestsFirstBattleIsFoughtToItsEnd) {
    Boot();
    ASSERT_TRUE(PlayUntil([] {
        auto* progress = Get::Service<ProgressService>();
        return progress && progress->ProgressData();
    }));
    ASSERT_NE(SubStage(), SubStageName::Preparation) << "set before the first level loads";
    Get::Service<ProgressService>()->ProgressData()->LevelIdIncremental = 6;
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(0);
    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Battle; })) << StoryText();
    ASSERT_EQ(LevelId(), 6);
    ASSERT_NE(Level().LevelView, nullptr);
    EXPECT_EQ(Level().LevelView->GetSceneObject().GetName(), "Level_DarkForest");
    const size_t spawned = Level().EnemiesOnLevel.size();
    EXPECT_EQ(spawned, 14u) << "twelve goblins and two shamans";
    ASSERT_TRUE(PlayUntil([] { return SubStage() != SubStageName::Battle; })) << StoryText();
    EXPECT_TRUE(SubStage() == SubStageName::PowerUpShop || SubStage() == SubStageName::LastChance) << StoryText();
    for (const engine::LogEntry& entry : Logs().Entries(engine::LogLevel::Error)) {
        EXPECT_EQ(entry.Message.find("Prefabs/Levels/"), std::string::npos) << entry.Message;
    }
}

struct GateFallCase {
    const char* Name;
    AutoplayPlayer::ReviveChoice Choice;
    std::vector<SubStageName> Road;
};

class AutoplayGateFallTest : public AutoplayGameTest, public testing::WithParamInterface<GateFallCase> {};

// In the first battle a blow through the gate's own damage intake fells it. An accepted revive refills the
// gate and the battle goes on to its end; a refused one fails the level, whose lose popup restarts it without
// the bonus. Either way the player then wins level 1.
TEST_P(AutoplayGateFallTest, AFelledGateIsRevivedOrTheLevelRestartsAndLevelOneIsStillWon) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::SetReviveChoice(GetParam().Choice);
    AutoplayPlayer::Start(1);
    ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Battle; })) << StoryText();
    WatchSubStages();
    ASSERT_FALSE(Level().EnemiesOnLevel.empty()) << "the fight is on";
    Level().LevelView->Gate->ApplyDamage(1000, true);
    EXPECT_EQ(Level().GateHealth.Value(), 0.0f);
    EXPECT_EQ(SubStage(), SubStageName::LastChance);

    if (GetParam().Choice == AutoplayPlayer::ReviveChoice::Accept) {
        ASSERT_TRUE(PlayUntil([] { return SubStage() != SubStageName::LastChance; })) << StoryText();
        EXPECT_EQ(SubStage(), SubStageName::Battle) << StoryText();
        EXPECT_EQ(Level().GateHealth.Value(), 100.0f) << "the revive refills the gate";
        EXPECT_EQ(Level().Wave.Value(), 1) << "the same battle goes on";
    } else {
        ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::LevelFail; })) << StoryText();
        ASSERT_TRUE(PlayUntil([] { return SubStage() == SubStageName::Preparation; })) << StoryText();
        EXPECT_EQ(LevelId(), 1) << "the same level again";
        EXPECT_EQ(Level().GateHealth.Value(), 100.0f);
        EXPECT_EQ(Get::Service<ResourceSystem>()->GetResource(ResourceType::Water), 10) << "without the bonus";
        EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    }
    ASSERT_TRUE(PlayUntil([] { return !AutoplayPlayer::IsRunning(); })) << StoryText();
    EXPECT_EQ(AutoplayPlayer::LevelsCompleted(), 1) << StoryText();
    EXPECT_EQ(SubStages, GetParam().Road);
    EXPECT_TRUE(Told(GetParam().Choice == AutoplayPlayer::ReviveChoice::Accept
                         ? "level 1 wave 1: the gate falls; the player accepts the revive"
                         : "level 1 wave 1: the gate falls; the player refuses the revive"));
    const ProgressData& progress = *Get::Service<ProgressService>()->ProgressData();
    EXPECT_EQ(progress.CompletedLevels, std::vector<int32_t>{1});
}

using SSN = SubStageName;
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayGateFallTest,
    testing::Values(GateFallCase{"Accept", AutoplayPlayer::ReviveChoice::Accept,
                                 {SSN::LastChance, SSN::Battle, SSN::PowerUpShop, SSN::WaveComplete,
                                  SSN::Preparation, SSN::Battle, SSN::LevelComplete}},
                    GateFallCase{"Refuse", AutoplayPlayer::ReviveChoice::Refuse,
                                 {SSN::LastChance, SSN::LevelFail, SSN::LevelLoad, SSN::Preparation, SSN::Battle,
                                  SSN::PowerUpShop, SSN::WaveComplete, SSN::Preparation, SSN::Battle,
                                  SSN::LevelComplete}}),
    [](const testing::TestParamInfo<GateFallCase>& info) { return std::string(info.param.Name); });

// What a run leaves in its data folder, as a later reader of it would see it.
struct RunFiles {
    std::string Analytics;
    // The progress record's text, unscrambled with the run's own key.
    std::string Progress;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* RunOutVariable = "ZK_AUTOPLAY_RUN_OUT";
constexpr int32_t SeededRunLevels = 2;

// Runs OneSeededRunForItsFiles in two fresh processes at once, each on the fixture's seed and a fresh data
// folder of its own, and returns what each left.
std::vector<RunFiles> TwoRunsInFreshProcesses() {
    static int runs = 0;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::filesystem::path> outs;
    std::string command;
    for (int i = 0; i < 2; ++i) {
        outs.push_back(std::filesystem::temp_directory_path() / fmt::format("zk-autoplay-{}-{}", ::getpid(), runs++));
        std::filesystem::create_directories(outs.back());
        command += fmt::format("{}='{}' '{}' --gtest_filter=AutoplayGameTest.OneSeededRunForItsFiles >/dev/null 2>&1 {} ",
                               RunOutVariable, outs.back().string(), self, i == 0 ? "& first=$!;" : "; second=$?;");
    }
    command += "wait $first && test $second -eq 0";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<RunFiles> files;
    for (const auto& out : outs) {
        files.push_back({ReadFile(out / "analytics.jsonl"), ReadFile(out / "progress.json")});
        std::filesystem::remove_all(out);
    }
    return files;
}

// The fields of the progress record that two runs can't share, masked: the wall-clock moments the game reads
// from the device's clock (the values of "ActionEventUnixTime", the ad cooldowns' "LastAdsUserDate" and
// "LastFreeUserDate", the daily reward's "LD"), and "UserID", which is no time but the installation's GUID,
// made apart for every fresh data folder on purpose. Everything else must be equal byte for byte.
void MaskProgress(nlohmann::ordered_json& node, std::string_view owner = "") {
    if (node.is_array()) {
        for (auto& element : node) {
            MaskProgress(element, owner);
        }
        return;
    }
    if (!node.is_object()) {
        return;
    }
    for (auto& [key, value] : node.items()) {
        if (key == "UserID" || key == "LastAdsUserDate" || key == "LastFreeUserDate" ||
            (owner == "DailyReward" && key == "LD")) {
            value = "<masked>";
        } else if (key == "ActionEventUnixTime") {
            for (auto& moment : value) {
                moment = "<masked>";
            }
        } else {
            MaskProgress(value, key);
        }
    }
}

std::string MaskedProgress(const std::string& text) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(text, nullptr, false);
    if (record.is_discarded()) {
        return "<not JSON> " + text;
    }
    MaskProgress(record);
    return record.dump();
}

// The child's part of TheSameSeedPlaysTheSameRunTwice; skipped when the test program runs on its own.
TEST_F(AutoplayGameTest, OneSeededRunForItsFiles) {
    const char* out = std::getenv(RunOutVariable);
    if (!out) {
        GTEST_SKIP() << "run by TheSameSeedPlaysTheSameRunTwice";
    }
    // As the executable runs: on the device's clock, so that wall-clock times differ between the runs, and
    // with ids from the device's entropy, so that each data folder is an installation of its own.
    engine::DeviceClock::Set(std::make_shared<engine::SystemDeviceClock>());
    engine::Guid::Reset();
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(SeededRunLevels);
    ASSERT_TRUE(PlayUntil([] { return !AutoplayPlayer::IsRunning(); }));
    StorageUtils::WaitForPendingSaves();
    std::filesystem::copy_file(DataDir() / engine::AnalyticsJournal::FileName,
                               std::filesystem::path(out) / "analytics.jsonl");
    GameDataReader progress((DataDir() / "progress.bin").string());
    std::ofstream(std::filesystem::path(out) / "progress.json") << SerializationFactory::ReadText(progress, true);
}

// The analytics journal holds no wall-clock field, so it must repeat byte for byte; the progress record
// repeats but for the fields MaskProgress names.
TEST_F(AutoplayGameTest, TheSameSeedPlaysTheSameRunTwice) {
    const std::vector<RunFiles> runs = TwoRunsInFreshProcesses();
    ASSERT_EQ(runs.size(), 2u);
    const RunFiles& first = runs[0];
    ASSERT_NE(first.Analytics.find(R"({"name":"level_completed","params":{"tag":"level_economy_2")"),
              std::string::npos)
        << "both levels were played: " << first.Analytics;
    const nlohmann::ordered_json progress = nlohmann::ordered_json::parse(first.Progress, nullptr, false);
    ASSERT_TRUE(progress.is_object()) << first.Progress;
    EXPECT_EQ(progress["LevelIdIncremental"], SeededRunLevels + 1);
    EXPECT_NE(progress["UserID"], nlohmann::ordered_json::parse(runs[1].Progress, nullptr, false)["UserID"])
        << "each fresh data folder is an installation of its own";

    EXPECT_EQ(first.Analytics, runs[1].Analytics);
    EXPECT_EQ(MaskedProgress(first.Progress), MaskedProgress(runs[1].Progress));
}

}  // namespace
}  // namespace game
