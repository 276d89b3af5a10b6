// The banner that announces a harder wave, as it ships.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App/AutoplayScreen.h"
#include "Engine/Time/Time.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Popups/BossIncomingPopup.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Game/UI/LevelHudFixture.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ShippedGame.h"

namespace game::testing {
namespace {

class BossIncomingPopupTest : public LevelHudTest {
protected:
    // The empty argument list means the banner takes its wave from the level, so a test sets up
    // the level before calling this.
    BossIncomingPopup& ShowBanner() {
        Manager().ShowPopup(PopupType::BossIncomingPopup, {});
        return Popup<BossIncomingPopup>(PopupType::BossIncomingPopup);
    }
    // Also false when a parent of the object is inactive, so it tells what is really visible
    // rather than the object's own flag.
    bool Shown(BossIncomingPopup& banner, const std::string& path) { return Child(banner, path).ActiveInHierarchy(); }
    // Whole frames of 1/60 s.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

struct BannerCase {
    WaveType Wave;
    bool Boss;
    bool Hard;
};

TEST_F(BossIncomingPopupTest, TheWaveTypeChoosesWhichBannerShows) {
    const BannerCase cases[] = {
        {WaveType::Default, false, false},
        {WaveType::Hard, false, true},
        {WaveType::Boss, true, false},
        {WaveType::Hard, false, true},  // again after a boss: the boss banner does not linger
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(std::string(EnumToName(c.Wave)));
        // A level with a single wave, so that wave is the current one when the banner opens.
        SetLevel({{1, c.Wave}});
        BossIncomingPopup& banner = ShowBanner();
        Step();
        EXPECT_TRUE(banner.IsOpenOrOpening());
        EXPECT_EQ(Shown(banner, "Panel/Boss"), c.Boss);
        EXPECT_EQ(Shown(banner, "Panel/HardEnemy"), c.Hard);
        banner.Hide();
        // Gives the banner time to close fully, so the next case starts from a closed popup and
        // not from one still on its way out.
        RunSeconds(2);
        ASSERT_TRUE(banner.IsClosedOrClosing());
    }
    // Only messages that mention this popup matter; other log output is ignored.
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "BossIncomingPopup"));
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Warning, "BossIncomingPopup"));
}

TEST_F(BossIncomingPopupTest, ItGoesAfterItsRealTimeAlsoWhileTheGameIsPaused) {
    SetLevel({{1, WaveType::Boss}});
    // Shared with the listener, which is not removed at the end, so the counter stays valid for as
    // long as the listener exists.
    auto closed = std::make_shared<int>(0);
    bool listening = false;
    // The second round runs with time scale 0, where scaled time stands still. The banner can then
    // close only if it counts real time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        *closed = 0;
        BossIncomingPopup& banner = ShowBanner();
        // The same popup serves both rounds, so a second listener would count the second close
        // twice.
        if (!listening) {
            banner.OnClosePopup().Add([closed](PopupType) { ++*closed; });
            listening = true;
        }
        // 84 frames, and 12 more below make 96: the banner must still be open at 1.4 seconds and
        // have closed by 1.6 seconds.
        RunSeconds(1.4f);
        EXPECT_TRUE(banner.IsOpenOrOpening());
        EXPECT_EQ(*closed, 0);
        RunSeconds(0.2f);
        EXPECT_EQ(*closed, 1);
        EXPECT_TRUE(banner.IsClosedOrClosing());
        RunSeconds(1);
    }
    // The time scale is global and the last round left it at 0, so it is put back to normal.
    engine::Time::SetTimeScale(1);
}

TEST_F(BossIncomingPopupTest, TheBackKeyLeavesItOpen) {
    SetLevel({{1, WaveType::Hard}});
    BossIncomingPopup& banner = ShowBanner();
    // Half a second is well inside the banner's display time, so if it closed now, the back key
    // would be the cause.
    Step(30);
    PressBack();
    EXPECT_TRUE(banner.IsOpenOrOpening());
    EXPECT_TRUE(banner.IsLockInput());
    EXPECT_TRUE(banner.IsTopMost());
}

TEST_F(BossIncomingPopupTest, WithoutACurrentWaveItShowsNeitherBannerAndSaysSo) {
    // Removes the wave after the fixture has set up the level, so the banner has nothing to choose
    // by.
    Level().WaveEconomy = nullptr;
    BossIncomingPopup& banner = ShowBanner();
    Step();
    EXPECT_FALSE(Shown(banner, "Panel/Boss"));
    EXPECT_FALSE(Shown(banner, "Panel/HardEnemy"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "without a current wave"));
    // The close timer does not depend on the wave: even with neither banner visible, the popup
    // goes after its usual time and does not keep input locked.
    RunSeconds(1.6f);
    EXPECT_TRUE(banner.IsClosedOrClosing());
}

}  // namespace
}  // namespace game::testing

namespace game {
namespace {

// The running game on its shipped content: level 2 opens on a Hard wave.
class BossIncomingInGameTest : public zktest::EngineTest {};

TEST_F(BossIncomingInGameTest, AShippedHardWaveShowsTheHardBannerWhenItsBattleStarts) {
    zktest::BootShippedGame(App());
    ASSERT_TRUE(App().RunUntil(
        [] {
            // The service may not exist in the first frames, and its data may arrive later still,
            // so both are checked. The limit of 60 * 60 frames is one minute of game time.
            auto* progress = Get::Service<ProgressService>();
            return progress && progress->ProgressData();
        },
        60 * 60));
    // Has to happen after the progress is loaded, which would otherwise replace the value, and
    // before autoplay starts a level from it.
    Get::Service<ProgressService>()->ProgressData()->LevelIdIncremental = 2;
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(0);
    // Waits for the battle stage for at most 36000 frames, which is ten minutes at 60 frames a
    // second.
    ASSERT_TRUE(App().RunUntil(
        [] { return Get::LevelViewVars().CurrentSubStage.Value() == SubStageName::Battle; }, 60 * 600));
    ASSERT_NE(Get::LevelViewVars().WaveEconomy, nullptr);
    // Confirms what the test depends on: if the shipped level 2 opened on another wave type, this
    // would fail before the banner checks could mislead.
    ASSERT_EQ(Get::LevelViewVars().WaveEconomy->WaveType, WaveType::Hard);
    Step();

    auto* banner = PopupManager::Instance()->GetPopupByType<BossIncomingPopup>(PopupType::BossIncomingPopup);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsOpenOrOpening());
    EXPECT_TRUE(banner->GetSceneObject().Find("Panel/HardEnemy")->ActiveInHierarchy());
    EXPECT_FALSE(banner->GetSceneObject().Find("Panel/Boss")->ActiveInHierarchy());
    for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error}) {
        for (const engine::LogEntry& entry : Logs().Entries(level)) {
            // Looks at each entry in turn, so a failure prints the message that caused it.
            EXPECT_EQ(entry.Message.find("BossIncomingPopup"), std::string::npos) << entry.Message;
        }
    }
}

}  // namespace
}  // namespace game
