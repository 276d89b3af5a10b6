// The HUD's wave counter, bottom panel and camera framing, avatar, speed-up and battle glow as they ship.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/UI/Hud/HudControls.h"
#include "Source/Game/UI/Hud/WaveWidgets.h"
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"
#include "Tests/Game/UI/LevelHudFixture.h"

namespace game::testing {
namespace {

// Shows the level HUD and reads its wave counter: five slots and a bar. SetLevel gives the waves,
// SetCurrentWave picks one, and the preparation timer moves the bar.
class HudWavesTest : public LevelHudTest {
protected:
    GameHud& ShowHud() {
        Manager().ShowPopup(PopupType::GameHud);
        return Popup<GameHud>(PopupType::GameHud);
    }
    // Reads the slots from left to right; 0 marks a slot that has been given no wave.
    std::vector<int> SlotWaves(GameHud& hud) {
        std::vector<int> waves;
        for (int i = 0; i < 5; ++i) {
            waves.push_back(Child(hud, "Panel/WaveCounter/Slot" + std::to_string(i)).GetComponent<WaveCounterWidget>()->Wave());
        }
        return waves;
    }
    // Each slot has two looks, Current and Other, with a Number label in each. The look not
    // showing can be read as well.
    std::string SlotText(GameHud& hud, int i, const char* look) {
        return Child(hud, "Panel/WaveCounter/Slot" + std::to_string(i) + "/" + look + "/Number")
            .GetComponent<engine::TextLabel>()
            ->Text;
    }
    float Bar(GameHud& hud) {
        return Child(hud, "Panel/WaveCounter/Bar/Fill").GetComponent<SlicedFilledImage>()->fillAmount();
    }
    // Waves 4 and 8 are hard, 10 is the boss and the rest are default. The 10 handed to SetLevel
    // is the countdown length the bar measures against, so a timer at 5 is half way.
    void TenWaves() {
        std::vector<std::pair<int, WaveType>> waves;
        for (int id = 1; id <= 10; ++id) {
            waves.emplace_back(id, id == 10 ? WaveType::Boss : id % 4 == 0 ? WaveType::Hard : WaveType::Default);
        }
        SetLevel(waves, 10);
    }
};

TEST_F(HudWavesTest, TheSlotsShowTheWavesAroundTheCurrentOneAndTheBarItsShare) {
    // The last slot holds the final wave. The other four start at the current wave but no later
    // than 6, so that they end at 9: wave 4 gives 4 to 7, wave 7 still gives 6 to 9. The bar gives
    // each slot a fifth, so wave 7, in the second slot, runs from 0.2 to 0.4.
    struct Case {
        int Current;
        std::vector<int> Slots;
        float BarAtStart, BarAtEnd;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 10}, 0.0f, 0.2f},
        {4, {4, 5, 6, 7, 10}, 0.0f, 0.2f},
        {6, {6, 7, 8, 9, 10}, 0.0f, 0.2f},
        {7, {6, 7, 8, 9, 10}, 0.2f, 0.4f},
        {10, {6, 7, 8, 9, 10}, 0.8f, 1.0f},
    };
    TenWaves();
    GameHud& hud = ShowHud();
    for (const Case& c : cases) {
        // The timer counts down, so 10 left is the start of the share and 0 its end.
        Level().PreparationTimer.SetValue(10);
        SetCurrentWave(c.Current);
        EXPECT_EQ(SlotWaves(hud), c.Slots) << "wave " << c.Current;
        EXPECT_NEAR(Bar(hud), c.BarAtStart, 1e-5) << "wave " << c.Current;
        Level().PreparationTimer.SetValue(5);
        EXPECT_NEAR(Bar(hud), (c.BarAtStart + c.BarAtEnd) / 2, 1e-5) << "wave " << c.Current;
        Level().PreparationTimer.SetValue(0);
        EXPECT_NEAR(Bar(hud), c.BarAtEnd, 1e-5) << "wave " << c.Current;
        // Exactly one of the two looks is on in each slot, and Current only in the slot of the
        // current wave.
        for (int i = 0; i < 5; ++i) {
            const bool current = c.Slots[static_cast<size_t>(i)] == c.Current;
            const std::string slot = "Panel/WaveCounter/Slot" + std::to_string(i);
            EXPECT_EQ(Child(hud, slot + "/Current").ActiveSelf(), current) << "wave " << c.Current << " slot " << i;
            EXPECT_EQ(Child(hud, slot + "/Other").ActiveSelf(), !current) << "wave " << c.Current << " slot " << i;
        }
    }
    // Wave 10 is current after the last case, yet both looks of its slot carry the number.
    EXPECT_EQ(SlotText(hud, 4, "Current"), "10");
    EXPECT_EQ(SlotText(hud, 4, "Other"), "10");
    EXPECT_EQ(Child(hud, "Panel/WaveCounter/Slot4/Current/Icon").GetComponent<engine::Image>()->Sprite().Path(),
              "Sprites/Icons/Waves/Boss");
    // Slot 2 holds wave 8, a multiple of 4 and therefore hard.
    EXPECT_EQ(Child(hud, "Panel/WaveCounter/Slot2/Other/Icon").GetComponent<engine::Image>()->Sprite().Path(),
              "Sprites/Icons/Waves/Hard");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(HudWavesTest, AWaveTheLevelLacksIsLoggedAndItsSlotKeepsItsLabel) {
    // Wave 4 is left out while 5 is the last one. The window 1 to 4 plus the last wave asks for
    // it, so slot 3 stays at 0 and slot 4 still gets 5.
    SetLevel({{1, WaveType::Default}, {2, WaveType::Default}, {3, WaveType::Hard}, {5, WaveType::Boss}}, 10);
    SetCurrentWave(1);
    GameHud& hud = ShowHud();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Cannot find wave economy for wave: 4"));
    EXPECT_EQ(SlotWaves(hud), (std::vector<int>{1, 2, 3, 0, 5}));
}

TEST_F(HudWavesTest, WithoutALevelOrWithAWaveWithoutCountdownNothingBreaks) {
    GameHud& hud = ShowHud();
    // No level has been set, so the wave and the timer change with no wave list behind them.
    Level().Wave.SetValue(3);
    Level().PreparationTimer.SetValue(4);
    EXPECT_EQ(SlotWaves(hud), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(HudWavesTest, AShortLevelLeavesTheLeadingSlotsEmptyAndAWaveWithoutCountdownShowsItsSharePassed) {
    // Two waves fill the slots from the right: 1 goes to slot 3 and 2 to slot 4. The 0 is the
    // countdown length.
    SetLevel({{1, WaveType::Default}, {2, WaveType::Boss}}, 0);
    GameHud& hud = ShowHud();
    SetCurrentWave(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Child(hud, "Panel/WaveCounter/Slot" + std::to_string(i)).ActiveSelf()) << i;
    }
    EXPECT_EQ(SlotText(hud, 3, "Current"), "1");
    EXPECT_TRUE(Child(hud, "Panel/WaveCounter/Slot3/Current").ActiveSelf());
    EXPECT_EQ(SlotText(hud, 4, "Other"), "2");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    // Three empty slots count as passed; the current wave has no countdown, so its share is passed too.
    Level().PreparationTimer.SetValue(7);
    // A timer of 7 against a length of 0 must not bring a division by zero into the bar. Three
    // empty slots and the current one make 4 of 5 shares, 0.8.
    EXPECT_TRUE(std::isfinite(Bar(hud)));
    EXPECT_NEAR(Bar(hud), 0.8f, 1e-5);
}

TEST_F(HudWavesTest, TheBannerWritesThePreviousCurrentAndTotalWaves) {
    const std::string path = "Tests/WaveBanner";
    // The widget's fields find their labels by child name, so the names under children must match
    // the refs.
    Json banner = {{"name", "Banner"},
                   {"components", Json::array({Full(),
                                               {{"type", "NewWaveAnimationWidget"},
                                                {"fields",
                                                 {{"_root", {{"ref", "Root"}}},
                                                  {"_prevWaveText", {{"ref", "Prev"}, {"component", "TextLabel"}}},
                                                  {"_currWaveText", {{"ref", "Curr"}, {"component", "TextLabel"}}},
                                                  {"_totalWaveText", {{"ref", "Total"}, {"component", "TextLabel"}}}}}}})},
                   {"children", Json::array({{{"name", "Root"}, {"components", Json::array({Full()})}},
                                             {{"name", "Prev"}, {"components", Json::array({Full(), {{"type", "TextLabel"}}})}},
                                             {{"name", "Curr"}, {"components", Json::array({Full(), {{"type", "TextLabel"}}})}},
                                             {{"name", "Total"}, {"components", Json::array({Full(), {{"type", "TextLabel"}}})}}})}};
    engine::Resources::RegisterJson(path, banner);
    engine::Ref<engine::SceneObject> made = engine::Instantiate(*engine::Templates::Load(path));
    auto* widget = made->GetComponent<NewWaveAnimationWidget>();
    // The previous wave is the current one less 1, hence 0 for the first. The total is written
    // with its slash, and the last argument switches Root on or off.
    widget->Init(1, 5, true);
    auto text = [&](const char* child) { return made->Find(child)->GetComponent<engine::TextLabel>()->Text; };
    EXPECT_EQ(text("Prev"), "0");
    EXPECT_EQ(text("Curr"), "1");
    EXPECT_EQ(text("Total"), "/5");
    EXPECT_TRUE(made->Find("Root")->ActiveSelf());
    widget->Init(2, 5, false);
    EXPECT_FALSE(made->Find("Root")->ActiveSelf());
}

// Adds a main camera with known numbers to the wave fixture, so that framing can be worked out by
// hand.
class HudControlsTest : public HudWavesTest {
protected:
    // No test hands the camera to the HUD, so it is marked as the main one to be found. An
    // orthographic size of 10 is half the view's height: 20 units over 1920 px, or 96 px a unit.
    HudControlsTest() {
        _camera = engine::SceneObject::Create("Camera");
        auto& camera = _camera->AddComponent<engine::Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 10;
        camera.IsMainCamera = true;
        // Looking down onto the ground, the screen's up along +z.
        _camera->GetTransform().SetPosition({0, 20, 0});
        // With this pitch, height on the screen depends on world z alone. The framing tests
        // therefore read z and expect the camera's y to stay at 20.
        _camera->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    }
    engine::Camera& Cam() { return *_camera->GetComponent<engine::Camera>(); }
    HudBottomPanelAnimation& PanelOf(GameHud& hud) { return *hud.HudBottomPanelAnimation(); }
    // Moves the marker to a screen height and keeps its x and z. Canvas positions are used as
    // screen pixels here.
    void PutFocusAt(GameHud& hud, float screenY) {
        auto& focus = RectOf(Child(hud, "Panel/CameraFocus"));
        engine::Vector3 p = focus.Position();
        p.y = screenY;
        focus.SetPosition(p);
    }

private:
    engine::Ref<engine::SceneObject> _camera;
};

TEST_F(HudControlsTest, TheCameraShowsTheGridAtTheFocusMarkersHeightRaisedWithThePanelInBattle) {
    struct Case {
        float FocusY;
        SubStageName Stage;
        float CameraZ;  // for a grid at z = 3
    };
    // The panel's battle place is 340 px below its default one; the camera shows 20 units over 1920 px.
    const Case cases[] = {
        {960, SubStageName::Preparation, 3},
        {1440, SubStageName::Preparation, 3 - 5},
        {480, SubStageName::PowerUpShop, 3 + 5},
        {1300, SubStageName::Battle, 3},
        {960, SubStageName::Battle, 3 + 340.0f / 1920 * 20},
    };
    GameHud& hud = ShowHud();
    HudBottomPanelAnimation& panel = PanelOf(hud);
    for (const Case& c : cases) {
        PutFocusAt(hud, c.FocusY);
        // Focus 1440 is 480 px above the middle of the screen, or 5 units, so the camera goes to z
        // = 3 - 5 and the grid appears that much higher. In battle the panel's drop counts too:
        // 1300 - 340 is 960, the middle, which leaves z at 3.
        panel.SetCameraPosition(c.Stage, {1, 0, 3});
        const engine::Vector3 p = Cam().GetTransform().Position();
        EXPECT_NEAR(p.z, c.CameraZ, 1e-4) << c.FocusY << " stage " << static_cast<int>(c.Stage);
        // The grid's x of 1 has no effect: framing moves the camera along z only.
        EXPECT_NEAR(p.x, 0, 1e-6);
        EXPECT_NEAR(p.y, 20, 1e-6);
        // The grid then lies at the focus marker's screen height.
        const float gridOnScreen = Cam().WorldToScreenPoint({1, 0, 3}).y;
        const float focusOnScreen = panel.GetCameraCenterPositionForStage(c.Stage).y;
        EXPECT_NEAR(gridOnScreen, focusOnScreen, 0.05f);
    }
}

TEST_F(HudControlsTest, TheCameraAndThePanelMoveInTheSettingsDuration) {
    GameHud& hud = ShowHud();
    HudBottomPanelAnimation& panel = PanelOf(hud);
    PutFocusAt(hud, 960);
    panel.MoveCameraToStage(SubStageName::Preparation, {0, 0, 6});
    panel.MoveToBattlePosition();
    // The cards go with the call itself, before the panel has moved.
    EXPECT_FALSE(Child(hud, "Panel/BottomPanel/CardsHolder").ActiveSelf());
    // 3 frames are 0.05 s of the 0.2 s, so the camera must be on its way, neither at 0 nor already
    // at 6.
    Step(3);
    EXPECT_GT(Cam().GetTransform().Position().z, 0.1f);
    EXPECT_LT(Cam().GetTransform().Position().z, 5.9f);
    Step(12);  // past 0.2 s
    EXPECT_NEAR(Cam().GetTransform().Position().z, 6, 1e-4);
    EXPECT_NEAR(panel.Panel()->AnchoredPosition3D().y, panel.BattlePosition().y, 1e-4);
    // The panel is interface: it slides home also while the level stands still.
    engine::Time::SetTimeScale(0);
    panel.MoveToDefaultPosition();
    EXPECT_TRUE(Child(hud, "Panel/BottomPanel/CardsHolder").ActiveSelf());
    // 0.25 s of frames at time scale 0: the slide ends all the same.
    Step(15);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(panel.Panel()->AnchoredPosition3D().y, panel.DefaultPosition().y, 1e-4);
    // No step follows, because SetBattleState places the panel at once where MoveToBattlePosition
    // slides it.
    panel.SetBattleState();
    EXPECT_NEAR(panel.Panel()->AnchoredPosition3D().y, panel.BattlePosition().y, 1e-4);
    // Each showing of the HUD puts the panel home.
    hud.Hide();
    ShowHud();
    EXPECT_NEAR(panel.Panel()->AnchoredPosition3D().y, panel.DefaultPosition().y, 1e-4);
    EXPECT_TRUE(Child(hud, "Panel/BottomPanel/CardsHolder").ActiveSelf());
}

TEST_F(HudControlsTest, SpeedUpDoublesGameSpeedOnlyWhileHeldInPreparation) {
    GameHud& hud = ShowHud();
    engine::SceneObject& vfx = Child(hud, "Panel/BottomPanel/SpeedUpButton/Button/Glow");
    // The press goes in as mouse input at this pixel of the button, (805, 455), so it also depends
    // on the button being switched on and within reach.
    const engine::Vector2 at{1080 - 200 - 75, 380 + 75};

    Level().CurrentSubStage.SetValue(SubStageName::Battle);
    // The button is off during battle, so a press at its place leaves the speed at 1.
    MouseDown(at);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    MouseUp(at);
    EXPECT_FALSE(Child(hud, "Panel/BottomPanel/SpeedUpButton/Button").ActiveSelf());

    Level().CurrentSubStage.SetValue(SubStageName::Preparation);
    EXPECT_TRUE(Child(hud, "Panel/BottomPanel/SpeedUpButton/Button").ActiveSelf());
    MouseDown(at);
    EXPECT_EQ(engine::Time::TimeScale(), 2);
    EXPECT_TRUE(vfx.ActiveSelf());
    // Letting go ends both the double speed and the glow.
    MouseUp(at);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(vfx.ActiveSelf());

    // Held into the battle: the battle restores normal speed.
    MouseDown(at);
    EXPECT_EQ(engine::Time::TimeScale(), 2);
    Level().CurrentSubStage.SetValue(SubStageName::Battle);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(vfx.ActiveSelf());
    // The release comes after the battle has already set the speed back; it must leave it at 1.
    MouseUp(at);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(HudControlsTest, TheGlowShowsInBattleOnly) {
    GameHud& hud = ShowHud();
    engine::SceneObject& glow = Child(hud, "Panel/BottomPanel/FightGlow/Glow");
    // Battle comes twice, to see the glow return after it went off, and it is left once for the
    // shop and once for a failed level.
    for (SubStageName s : {SubStageName::Preparation, SubStageName::Battle, SubStageName::PowerUpShop,
                           SubStageName::Battle, SubStageName::LevelFail}) {
        Level().CurrentSubStage.SetValue(s);
        EXPECT_EQ(glow.ActiveSelf(), s == SubStageName::Battle) << static_cast<int>(s);
    }
}

TEST_F(HudControlsTest, TheAvatarLeansWhileTheZoneIsDraggedAndLooksAtIt) {
    GameHud& hud = ShowHud();
    VuziAvatar& avatar = *hud.VuziAvatar();
    engine::SceneObject& eyes = Child(hud, "Panel/VuziAvatar/RotateRoot/EyeSight");
    auto& root = RectOf(Child(hud, "Panel/VuziAvatar/RotateRoot"));
    // The eyes and the 12 degree lean are there as soon as the call returns, with no frame
    // stepped.
    avatar.SetDrag(true);
    EXPECT_TRUE(eyes.ActiveSelf());
    EXPECT_NEAR(root.LocalRotation().EulerAngles().z, 12, 1e-3);
    // Read after the lean, because the eyes hang under the root that has just turned.
    const engine::Vector3 e = eyes.GetTransform().Position();
    struct Case {
        engine::Vector2 Offset;
        float Angle;
    };
    for (const Case& c : {Case{{300, 0}, 0}, Case{{0, 300}, 90}, Case{{-200, -200}, 225}}) {
        // Starts from a screen offset and goes back to the world, so the expected angle can be
        // read off the screen: right is 0, up is 90, down left is 225. The depth of 20 is the
        // camera's height, which puts the point on the ground.
        const engine::Vector3 world = Cam().ScreenToWorldPoint({e.x + c.Offset.x, e.y + c.Offset.y, 20});
        avatar.LookAt(world);
        float angle = RectOf(eyes).LocalRotation().EulerAngles().z;
        // Brings a negative angle into the range from 0 to 360, so that -135 compares as 225.
        angle = std::fmod(angle + 360.0f, 360.0f);
        EXPECT_NEAR(angle, c.Angle, 0.05f) << c.Offset.x << "," << c.Offset.y;
    }
    avatar.SetDrag(false);
    EXPECT_FALSE(eyes.ActiveSelf());
    EXPECT_NEAR(root.LocalRotation().EulerAngles().z, 0, 1e-3);
}

}  // namespace
}  // namespace game::testing
