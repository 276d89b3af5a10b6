// The level flow's calls into the HUD and the outcome popups.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Game/LevelHudFront.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/UI/Popups/Level/LevelOutcomePopups.h"
#include "Source/Game/UI/Popups/Level/LevelPopupArgs.h"
#include "Tests/Game/UI/LevelHudFixture.h"

namespace game::testing {
namespace {

// Drives the HUD and the outcome popups through the static calls of LevelHudFront alone, then
// looks at the shipped popup objects for the effect. Answers travel the other way: each handler
// passed to a show records its call, and the tests compare the records after a press, a close or a
// lapse.
class LevelHudFrontTest : public LevelHudTest {};

TEST_F(LevelHudFrontTest, TheFlowShowsTheHudAndDrivesItsBannersAndPanel) {
    EXPECT_FALSE(LevelHudFront::IsHudShown());
    LevelHudFront::ShowHud();
    ASSERT_TRUE(LevelHudFront::IsHudShown());
    GameHud& hud = Popup<GameHud>(PopupType::GameHud);
    LevelHudFront::ShowBattleBeginsAnimation();
    EXPECT_TRUE(Child(hud, "Panel/BattleBegin").ActiveSelf());
    LevelHudFront::SetBattleState();
    EXPECT_FALSE(Child(hud, "Panel/BottomPanel/CardsHolder").ActiveSelf());
    LevelHudFront::MoveToDefaultPosition();
    EXPECT_TRUE(Child(hud, "Panel/BottomPanel/CardsHolder").ActiveSelf());
    LevelHudFront::SetZoneDrag(true);
    EXPECT_TRUE(Child(hud, "Panel/VuziAvatar/RotateRoot/EyeSight").ActiveSelf());
    // None alone does not cover the pause button, which needs its own flag, so the button goes
    // away.
    LevelHudFront::EnableTutorialContent(TutorHudContentType::None);
    EXPECT_FALSE(Child(hud, "Panel/PauseButton").ActiveSelf());
    LevelHudFront::HideHud();
    EXPECT_FALSE(LevelHudFront::IsHudShown());
}

TEST_F(LevelHudFrontTest, EachShowOfAnOutcomePopupCallsOnlyTheLatestHandler) {
    std::vector<std::string> calls;
    LevelHudFront::ShowWinPopup([&] { calls.push_back("old"); });
    auto& win = Popup<LevelWinPopup>(PopupType::LevelWinPopup);
    Step(30);
    // Hiding by code reports nothing: calls must end up holding "new" alone, so neither this hide
    // nor the later close may reach the first handler.
    win.Hide();
    Step(30);
    LevelHudFront::ShowWinPopup([&] { calls.push_back("new"); });
    Step(30);
    win.HandleCloseButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));

    Step(30);
    LevelHudFront::ShowWinPopup([&] { calls.push_back("left"); });
    // Cleared after the show, so the close below finds no handler and calls keeps its single
    // entry.
    LevelHudFront::ClearOutcomeHandlers();
    Step(30);
    win.HandleCloseButton();
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(LevelHudFrontTest, TheLoseAndReviveOutcomesReachTheFlow) {
    std::vector<int> bonus;
    int refused = 0;
    LevelHudFront::ShowLosePopup([&](bool wanted) { bonus.push_back(wanted ? 1 : 0); });
    Step(30);
    PressBack();
    EXPECT_EQ(bonus, (std::vector<int>{0}));
    Step(30);
    LevelHudFront::ShowRevivePopup([&] { ++refused; });
    // 420 frames outlast the six-second countdown, so the refusal arrives without a press.
    Step(7 * 60);
    EXPECT_EQ(refused, 1);
    LevelHudFront::ShowPausePopup(std::make_shared<LevelPausePopupArgs>());
    EXPECT_TRUE(Popup<LevelPausePopup>(PopupType::LevelPausePopup).IsOpenOrOpening());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game::testing
