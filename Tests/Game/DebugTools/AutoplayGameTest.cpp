#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "App/AutoplayScreen.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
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

}  // namespace
}  // namespace game
