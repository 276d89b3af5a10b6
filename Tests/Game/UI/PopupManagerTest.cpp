/*
 * Runs the popup manager against small probe popups and checks three things: a type keeps one
 * instance across showings, the back key reaches only the topmost entry, and the input lock and
 * sibling order decide who gets a click. The fixture writes the popup templates in its
 * constructor, before a test shows anything. A test then drives the manager and reads the outcome
 * from the popup's state, the history, the log or the click counters. Cases in a loop share one
 * manager, so they have to leave it empty for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Game/Input/IClickableView.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Tests/Game/UI/PopupFixture.h"

namespace game::testing {

// The templates written by the fixture name their popup class by string, so a probe has to be
// registered before a template that names it can be built.
ZK_REGISTER_COMPONENT(WinProbe);
ZK_REGISTER_COMPONENT(PauseProbe);
ZK_REGISTER_COMPONENT(BossProbe);
ZK_REGISTER_COMPONENT(InfoProbe);
ZK_REGISTER_COMPONENT(HudProbe);
ZK_REGISTER_COMPONENT(ChanceProbe);

namespace {

using engine::Vector2;
using Types = std::vector<PopupType>;

class EventProbe : public EventBase {};

// An object in the level that takes clicks; the count tells whether a click got past the popups
// and the input lock.
class WorldView : public engine::Component, public IClickableView {
public:
    int Clicks = 0;
    void ProcessClick() override { ++Clicks; }
    int32_t Priority() const override { return 0; }
};

// SettingsPopup gets no template here, and the test for a missing template depends on that.
// LevelLosePopup gets one of the wrong class inside the same test.
class PopupManagerTest : public PopupTest {
protected:
    PopupManagerTest() {
        WritePopup("LevelWinPopup", "WinProbe");
        WritePopup("LevelPausePopup", "PauseProbe");
        WritePopup("BossIncomingPopup", "BossProbe");
        WritePopup("PowerUpInfoPopup", "InfoProbe");
        // The HUD's action button lies at (700..800, 1200..1300), away from the other panels.
        WritePopup("GameHud", "HudProbe", {.CloseButton = false, .PanelX = 500, .PanelY = 1200});
        // The background makes this popup cover the HUD's button as well, which the pointer test
        // relies on.
        WritePopup("LastChancePopup", "ChanceProbe", {.Background = true});
    }
};

TEST_F(PopupManagerTest, APopupShownHiddenAndShownAgainIsOneInstanceLoadedOnce) {
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    // No frame is stepped between the calls and the checks, so showing and hiding these probes has
    // to finish within the call.
    EXPECT_EQ(popup.State(), UIElementState::Opened);
    EXPECT_TRUE(popup.IsShowed());
    EXPECT_TRUE(Manager().IsPopupShowed(PopupType::LevelWinPopup));

    Manager().HidePopupByType(PopupType::LevelWinPopup);
    EXPECT_EQ(popup.State(), UIElementState::Closed);
    EXPECT_FALSE(popup.IsShowed());
    EXPECT_TRUE(Manager().IsPopupClosedOrClosing(PopupType::LevelWinPopup));

    Manager().ShowPopup(PopupType::LevelWinPopup);
    // Comparing addresses proves that the second showing reused the first object. The counters
    // agree: created once, shown twice, one child in the container.
    EXPECT_EQ(&Popup<WinProbe>(PopupType::LevelWinPopup), &popup);
    EXPECT_EQ(popup.Created, 1);
    EXPECT_EQ(popup.Shown, 2);
    EXPECT_EQ(Manager().PopupsContainer->ChildCount(), 1u);
    EXPECT_EQ(popup.Root().Name(), "WinProbe");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PopupManagerTest, ATypeWithoutATemplateIsLoggedAndNoneIsQuiet) {
    Manager().ShowPopup(PopupType::SettingsPopup);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Cant find popup SettingsPopup"));
    EXPECT_EQ(Manager().GetPopupByType(PopupType::SettingsPopup), nullptr);
    EXPECT_FALSE(Manager().IsPopupShowed(PopupType::SettingsPopup));
    // A popup that could not be loaded is neither showed nor closed, so this query is not simply
    // the opposite of IsPopupShowed.
    EXPECT_FALSE(Manager().IsPopupClosedOrClosing(PopupType::SettingsPopup));
    // The error above is dropped first, so that the empty log below speaks for None alone.
    Logs().Clear();
    Manager().ShowPopup(PopupType::None);
    Manager().HidePopupByType(PopupType::None);
    EXPECT_TRUE(Logs().Entries().empty());

    // A template of the wrong class is refused rather than filed under the wrong type.
    WritePopup("LevelLosePopup", "WinProbe");
    Manager().ShowPopup(PopupType::LevelLosePopup);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "holds no popup of type LevelLosePopup"));
    EXPECT_TRUE(HistoryTypes().empty());
}

// Shown lists the popups in the order they are opened, so the last is on top. Remaining is the
// history expected after one press of the back key, in the same order.
struct BackCase {
    const char* Name;
    Types Shown;
    bool Tutorial;
    Types Remaining;
};

TEST_F(PopupManagerTest, TheBackKeyClosesTheTopmostPopupThatAllowsIt) {
    using P = PopupType;
    for (const BackCase& c : {
             BackCase{"the HUD alone refuses", {P::GameHud}, false, {P::GameHud}},
             BackCase{"a popup over the HUD closes", {P::GameHud, P::LevelWinPopup}, false, {P::GameHud}},
             BackCase{"only the top entry is tried",
                      {P::LevelWinPopup, P::BossIncomingPopup},
                      false,
                      {P::LevelWinPopup, P::BossIncomingPopup}},
             BackCase{"nothing while a tutorial runs", {P::GameHud, P::LevelWinPopup}, true, {P::GameHud, P::LevelWinPopup}},
             BackCase{"nothing open", {}, false, {}},
         }) {
        SCOPED_TRACE(c.Name);
        for (P type : c.Shown) {
            Manager().ShowPopup(type);
        }
        Get::TutorialVars().IsTutorialActive.SetValue(c.Tutorial);
        PressBack();
        // With the HUD and then the win popup open, one press leaves the HUD. With the boss popup
        // on top, which refuses, the win popup below it is not tried and both stay.
        EXPECT_EQ(HistoryTypes(), c.Remaining);
        // The cases share one manager. Without lowering the flag and hiding what is still open,
        // the next case would start with leftovers in its history.
        Get::TutorialVars().IsTutorialActive.SetValue(false);
        for (IPopup* p : Manager().History()) {
            p->Hide();
        }
    }
}

TEST_F(PopupManagerTest, ALockingPopupStopsWorldClicksButItsOwnButtonsAndItsBackgroundTakeThePointer) {
    engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -100});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.Orthographic = true;
    // With a half-height of 960, one world unit matches one screen pixel and the world origin
    // falls on screen point (540, 960). The building at world (410, -260) is therefore seen at
    // (950, 700).
    camera.OrthographicSize = 960;
    camera.IsMainCamera = true;
    // A building seen at screen (950, 700), away from every popup's panel.
    engine::Ref<engine::SceneObject> building = engine::SceneObject::Create("Building");
    building->GetTransform().SetPosition({950 - 540, 700 - 960, 0});
    building->AddComponent<engine::SphereCollider>().Radius = 20;
    auto& view = building->AddComponent<WorldView>();
    int misses = 0;
    ViewEventBus::Subscribe([&](const EventMissClick&) { ++misses; });

    // The HUD does not lock: the world takes clicks.
    Manager().ShowPopup(PopupType::GameHud);
    auto& hud = Popup<HudProbe>(PopupType::GameHud);
    Click({950, 700});
    EXPECT_EQ(view.Clicks, 1);
    EXPECT_FALSE(Input().IsInputLocked());

    // A locking popup without a background: the world is locked, the popup's button works.
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& win = Popup<WinProbe>(PopupType::LevelWinPopup);
    EXPECT_TRUE(Input().IsInputLocked());
    Click({950, 700});
    EXPECT_EQ(view.Clicks, 1);
    // A click stopped by the lock is not reported as a miss either, so the counter stays at zero
    // along with the building's unchanged count.
    EXPECT_EQ(misses, 0);
    Click({350, 150});
    EXPECT_EQ(win.Actions, 1);
    // Hiding one of two locking popups keeps the lock; the last one lifts it.
    Manager().ShowPopup(PopupType::LevelPausePopup);
    win.Hide();
    EXPECT_TRUE(Input().IsInputLocked());
    Manager().HidePopupByType(PopupType::LevelPausePopup);
    EXPECT_FALSE(Input().IsInputLocked());

    // A popup whose full-screen background lies over the HUD: the HUD's button under it gets nothing.
    Click({750, 1250});
    EXPECT_EQ(hud.Actions, 1);
    Manager().ShowPopup(PopupType::LastChancePopup);
    Click({750, 1250});
    // The background takes the click, so the HUD's count stays at 1. The popup's own button is
    // elsewhere, so its count stays at 0.
    EXPECT_EQ(hud.Actions, 1);
    EXPECT_EQ(Popup<ChanceProbe>(PopupType::LastChancePopup).Actions, 0);
    // The HUD stays under the popups shown after it, and shown again.
    Manager().ShowPopup(PopupType::GameHud);
    // Later siblings get the pointer first. If showing the HUD again moved it to the end, the next
    // click would reach its button and raise the count to 2 while the background is still up.
    EXPECT_EQ(hud.ChildIndex(), 0);
    Click({750, 1250});
    EXPECT_EQ(hud.Actions, 1);
    Manager().HidePopupByType(PopupType::LastChancePopup);
    Click({750, 1250});
    EXPECT_EQ(hud.Actions, 2);
}

}  // namespace
}  // namespace game::testing
