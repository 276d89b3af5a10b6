#include <gtest/gtest.h>

#include "App/AutoplayScreen.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/GameCamera.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/UI/Hud/HudControls.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ShippedGame.h"

namespace game {
namespace {

// The running game on its shipped content, wired as the executable wires it, on the reference screen.
class HudCameraFramingTest : public zktest::EngineTest {
protected:
    void Boot() { zktest::BootShippedGame(App()); }

    bool RunUntilSubStage(SubStageName stage, int64_t frames) {
        return App().RunUntil([stage] { return Get::LevelViewVars().CurrentSubStage.Value() == stage; }, frames);
    }

    static engine::Camera& Lens() { return *engine::Camera::Main(); }
    static HudBottomPanelAnimation& Panel() {
        GameHud* hud = PopupManager::Instance()->GetPopupByType<GameHud>(PopupType::GameHud);
        return *hud->HudBottomPanelAnimation();
    }
    static engine::Vector3 GridPoint() {
        return Get::LevelViewVars().LevelView->Grid->GetTransform().Position();
    }
    static float OnScreen(engine::Vector3 world) { return Lens().WorldToScreenPoint(world).y; }
    // The top of the card strip, in screen pixels.
    static float CardStripTop() {
        const engine::SceneObject& holder = *Panel().Panel()->GetSceneObject().Find("CardsHolder");
        return holder.GetComponent<engine::RectTransform>()->GetWorldCorners()[1].y;
    }
};

TEST_F(HudCameraFramingTest, PreparationShowsTheGridAndTheZoneAboveTheCardStripAndTheViewStaysThere) {
    Boot();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 600));
    Step(30);  // past the framing's move

    const float focus = Panel().GetCameraCenterPositionForStage(SubStageName::Preparation).y;
    EXPECT_NEAR(focus, 1060, 0.5f) << "the focus marker of the shipped HUD";
    EXPECT_NEAR(OnScreen(GridPoint()), focus, 0.5f) << "the grid is framed at the focus marker";

    // The zone starts on cell (0, 0), the grid's near left corner: all of it stands above the card strip.
    const ActivationZoneView* zone = Get::LevelViewVars().ActivationZoneView.Get();
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(zone->GetSceneObject().ActiveInHierarchy());
    const float zoneNearEdge = OnScreen(zone->GetTransform().Position() - engine::Vector3{0, 0, 0.5f});
    const float stripTop = CardStripTop();
    EXPECT_NEAR(stripTop, 340, 0.5f);
    EXPECT_GT(zoneNearEdge, stripTop) << "the zone's near row is not under the card strip";

    // The level camera takes the framing as its own target and does not pull the view back.
    const engine::Vector3 framed = Lens().GetTransform().Position();
    ASSERT_NE(GameCamera::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameCamera::Instance()->TargetPoint().z, framed.z);
    Step(120);
    EXPECT_FLOAT_EQ(Lens().GetTransform().Position().z, framed.z);
    EXPECT_TRUE(GameCamera::Instance()->HasBand());
    EXPECT_GE(framed.z, GameCamera::Instance()->BottomZ()) << "the shipped level leaves room for the framing";
}

TEST_F(HudCameraFramingTest, AResizedScreenIsFramedAgainSoTheZoneStaysAboveTheCardStrip) {
    Boot();
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Preparation, 600));
    Step(30);
    struct Case {
        int Width;
        int Height;
    };
    // A wider window (the interface follows its height), a narrower one (its width), and back.
    for (const Case c : {Case{1200, 1600}, Case{700, 1800}, Case{1080, 1920}}) {
        engine::Screen::SetSize(c.Width, c.Height);
        Step(3);
        const float focus = Panel().GetCameraCenterPositionForStage(SubStageName::Preparation).y;
        EXPECT_NEAR(OnScreen(GridPoint()), focus, 0.5f) << c.Width << " x " << c.Height;
        const ActivationZoneView& zone = *Get::LevelViewVars().ActivationZoneView.Get();
        EXPECT_GT(OnScreen(zone.GetTransform().Position() - engine::Vector3{0, 0, 0.5f}), CardStripTop())
            << c.Width << " x " << c.Height;
        Step(60);
        EXPECT_NEAR(OnScreen(GridPoint()), focus, 0.5f) << "and stays: " << c.Width << " x " << c.Height;
    }
}

TEST_F(HudCameraFramingTest, TheBattleRaisesTheViewWithThePanelAndThePanelHidesTheCards) {
    Boot();
    AutoplayPlayer::SetScreen(app::InterfaceScreen());
    AutoplayPlayer::Start(1);
    ASSERT_TRUE(RunUntilSubStage(SubStageName::Battle, 60 * 120));
    Step(30);

    HudBottomPanelAnimation& panel = Panel();
    const float drop = panel.BattlePosition().y - panel.DefaultPosition().y;
    ASSERT_LT(drop, 0) << "the shipped panel goes down in battle";
    EXPECT_NEAR(panel.Panel()->AnchoredPosition3D().y, panel.BattlePosition().y, 1e-3f);
    EXPECT_FALSE(panel.Panel()->GetSceneObject().Find("CardsHolder")->ActiveSelf());
    // The grid rides down with the panel, so more of the field above the gate shows.
    EXPECT_NEAR(OnScreen(GridPoint()), 1060 + drop, 0.5f);
    const float gate = OnScreen(Get::LevelViewVars().LevelView->Gate->GetTransform().Position());
    EXPECT_GT(gate, 0);
    EXPECT_LT(gate, 1920);
}

}  // namespace
}  // namespace game
