/*
 * Runs probe popups through showing, hiding, reshowing and timed closing, and checks after each
 * step that state, history, input lock, button listeners and event subscriptions agree. Templates
 * are written as files first, then the manager or the popup itself is told to show or hide, and
 * Step advances the frames in which transitions and timers run. Clicks are given in screen pixels,
 * so they depend on the panel positions of the fixture's templates. Several tests loop over cases
 * with one manager, so each case has to leave its popups closed for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Tests/Game/UI/PopupFixture.h"

namespace game::testing {
namespace {

using Types = std::vector<PopupType>;

class PopupEvent : public EventBase {};

class PopupLifecycleTest : public PopupTest {
protected:
    // The files must be on disk before a test first asks the manager for a popup. The HUD panel is
    // moved to (500, 1200), so it does not overlap the default panels, which cover (100, 100) to
    // (500, 500).
    PopupLifecycleTest() {
        WritePopup("LevelWinPopup", "WinProbe");
        WritePopup("LevelPausePopup", "PauseProbe");
        WritePopup("GameHud", "HudProbe", {.CloseButton = false, .PanelX = 500, .PanelY = 1200});
    }

    // The same popup types, with a close transition of 0.25 s.
    void UseTransitions() {
        // This overwrites the constructor's files, so call it before the popup type is first
        // requested.
        WritePopup("LevelWinPopup", "WinProbe", {.Transition = true});
        WritePopup("LevelPausePopup", "PauseProbe", {.Transition = true});
    }

    bool InHistory(PopupType type) {
        // HistoryTypes builds a new vector on each call, so one copy is kept; otherwise begin and
        // end would belong to different vectors.
        Types h = HistoryTypes();
        return std::find(h.begin(), h.end(), type) != h.end();
    }

    // State, panel, history and lock agree that the popup is open (or closed).
    void ExpectOpen(ProbePopup& popup, bool open) {
        EXPECT_EQ(popup.State(), open ? UIElementState::Opened : UIElementState::Closed);
        EXPECT_EQ(popup.IsShowed(), open);
        EXPECT_EQ(InHistory(popup.Type()), open);
        // The lock belongs to the input service and not to one popup, so this check holds only for
        // a popup that locks input while no other locking popup is open.
        EXPECT_EQ(Input().IsInputLocked(), open);
    }
};



struct ShowWhileClosingCase {
    const char* Name;
    // Counted in frames of 1/60 s. The 0.25 s close takes about 15 frames, so 0, 3 and 7 all fall
    // inside it.
    int FramesIntoTheClose;
    bool ByManager;
};

TEST_F(PopupLifecycleTest, AShowWhileClosingLeavesThePopupOpen) {
    UseTransitions();
    for (const ShowWhileClosingCase& c : {ShowWhileClosingCase{"at once", 0, true},
                                          ShowWhileClosingCase{"half way", 7, true},
                                          ShowWhileClosingCase{"shown directly", 3, false}}) {
        SCOPED_TRACE(c.Name);
        Manager().ShowPopup(PopupType::LevelWinPopup);
        auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
        // Thirty frames are half a second, enough for a 0.25 s transition to finish, so the hide
        // starts from a settled popup.
        Step(30);
        popup.Hide();
        // Hiding takes the popup out of the history at once, while it still counts as showed until
        // the transition ends.
        EXPECT_EQ(popup.State(), UIElementState::IsClosing);
        EXPECT_TRUE(popup.IsShowed());
        EXPECT_FALSE(InHistory(PopupType::LevelWinPopup));
        Step(c.FramesIntoTheClose);
        if (c.ByManager) {
            Manager().ShowPopup(PopupType::LevelWinPopup);
        } else {
            popup.Show();
        }
        ExpectOpen(popup, true);
        Step(60);
        // Checked again after a full second, because an abandoned close that was still running
        // would shut the popup about 15 frames in.
        ExpectOpen(popup, true);
        // Its buttons were mapped once for this showing: the close button closes it.
        Click({150, 150});
        // Lets the close run out, which also hands the next case a closed popup.
        Step(60);
        ExpectOpen(popup, false);
    }
}

struct ThrowingHideCase {
    const char* Name;
    ProbePopup::Failure Failure;
    bool Transition;
};

TEST_F(PopupLifecycleTest, AThrowingHideStillClosesThePopupAndEndsItsSubscriptions) {
    using F = ProbePopup::Failure;
    for (const ThrowingHideCase& c : {ThrowingHideCase{"before its base step", F::BeforeBase, false},
                                      ThrowingHideCase{"after its base step", F::AfterBase, false},
                                      ThrowingHideCase{"before its base step, with a transition", F::BeforeBase, true},
                                      ThrowingHideCase{"after its base step, with a transition", F::AfterBase, true}}) {
        SCOPED_TRACE(c.Name);
        // The third case rewrites the template that the first two have already used, so the
        // templates are reset for the new file to count.
        engine::Templates::Reset();
        if (c.Transition) {
            UseTransitions();
        }
        for (IPopup* p : Manager().History()) {
            p->Hide();
        }
        Manager().ShowPopup(PopupType::LevelPausePopup);
        auto& popup = Popup<PauseProbe>(PopupType::LevelPausePopup);
        int delivered = 0;
        // The true ends the subscription when the popup hides, so the event published after the
        // failed hide must not arrive.
        popup.SubscribeOnView<PopupEvent>([&](const PopupEvent&) { ++delivered; }, true);
        popup.FailOnHide = c.Failure;
        // Every case logs the same words, so an error left from the case before would satisfy the
        // check below.
        Logs().Clear();

        // The exception must not leave Hide: it is expected in the log as an error, and the rest
        // of the closing still has to happen.
        popup.Hide();
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "the hide failed"));
        EXPECT_FALSE(InHistory(PopupType::LevelPausePopup));
        EXPECT_FALSE(Input().IsInputLocked());
        EXPECT_EQ(popup.MappedListenerCount(popup.ActionButton.Get()), 0u);
        ViewEventBus::Publish(PopupEvent{});
        EXPECT_EQ(delivered, 0);
        // Covers both kinds of case: without a transition nothing is left to wait for, with one
        // the close needs about 15 frames.
        Step(60);
        EXPECT_EQ(popup.State(), UIElementState::Closed);
        EXPECT_FALSE(popup.IsShowed());

        // And it opens again as new.
        popup.FailOnHide = F::None;
        Manager().ShowPopup(PopupType::LevelPausePopup);
        ExpectOpen(popup, true);
        // The hide brought the count to 0, so 2 is one fresh mapping; 4 would mean that the
        // reopening mapped the button twice.
        EXPECT_EQ(popup.MappedListenerCount(popup.ActionButton.Get()), 2u);
        popup.Hide();
        Step(60);
        // Destroyed with the scene's other objects between cases.
        engine::DestroyImmediate(&popup.Root());
    }
}

struct ReshowCase {
    const char* Name;
    // Shown in this order, before Again is shown a second time.
    Types Opened;
    PopupType Again;
    bool WithArgs;
    // Expected order from bottom to top; the back entry is the topmost popup.
    Types History;
};

TEST_F(PopupLifecycleTest, AReshownOpenPopupIsTheTopOfTheHistoryAsItIsOfTheScreen) {
    using P = PopupType;
    for (const ReshowCase& c : {
             ReshowCase{"the top one", {P::LevelWinPopup}, P::LevelWinPopup, false, {P::LevelWinPopup}},
             ReshowCase{"a lower one",
                        {P::LevelWinPopup, P::LevelPausePopup},
                        P::LevelWinPopup,
                        false,
                        {P::LevelPausePopup, P::LevelWinPopup}},
             ReshowCase{"a lower one, with arguments",
                        {P::LevelWinPopup, P::LevelPausePopup},
                        P::LevelWinPopup,
                        true,
                        {P::LevelPausePopup, P::LevelWinPopup}},
             ReshowCase{"the HUD, which stays under the others",
                        {P::GameHud, P::LevelWinPopup},
                        P::GameHud,
                        false,
                        {P::GameHud, P::LevelWinPopup}},
         }) {
        SCOPED_TRACE(c.Name);
        for (P type : c.Opened) {
            Manager().ShowPopup(type);
        }
        if (c.WithArgs) {
            Manager().ShowPopup(c.Again, std::any(7));
        } else {
            Manager().ShowPopup(c.Again);
        }
        EXPECT_EQ(HistoryTypes(), c.History);
        // The last opened type follows the latest show and not the end of the history: in the HUD
        // case it is GameHud, although LevelWinPopup stays at the back.
        EXPECT_EQ(Manager().GetLastOpenPopupType(), c.Again);
        // The cast goes to the shared probe base because the type differs by case, WinProbe in
        // some and HudProbe in another.
        auto& again = *dynamic_cast<ProbePopup*>(Manager().GetPopupByType(c.Again));
        EXPECT_EQ(again.State(), UIElementState::Opened);
        EXPECT_TRUE(again.IsShowed());
        // Mapped once: one action and the tap sound.
        EXPECT_EQ(again.MappedListenerCount(again.ActionButton.Get()), 2u);
        // The entry on top of the history is the popup drawn on top of the screen.
        auto* top = dynamic_cast<AbstractPopupBase*>(Manager().History().back());
        int last = static_cast<int>(Manager().PopupsContainer->ChildCount()) - 1;
        // Later siblings are drawn over earlier ones, so the topmost popup must be the last child.
        EXPECT_EQ(top->ChildIndex(), last);
        for (IPopup* p : Manager().History()) {
            p->Hide();
        }
    }
}

// The tap sound itself is played by the keyed sounds (TapSoundTest); without them a tap is silent.
TEST_F(PopupLifecycleTest, ShowingTwiceMapsAButtonOnceAndATapWithoutKeyedSoundsIsSilent) {
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    popup.Show();
    // The action button covers x 300 to 400 and y 100 to 200 on the screen. Mapped twice, this one
    // click would count two actions.
    Click({350, 150});
    EXPECT_EQ(popup.Actions, 1);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning) + Logs().Count(engine::LogLevel::Error), 0u);
    // Hidden, its buttons do nothing.
    popup.Hide();
    // The panel is switched on by hand so that the button is there to be hit; otherwise the click
    // would miss and prove nothing about the mapping.
    popup.Root().Find("Panel")->SetActive(true);
    Click({350, 150});
    EXPECT_EQ(popup.Actions, 1);
}

TEST_F(PopupLifecycleTest, WithoutATransitionAPopupClosesAtOnceAndWithOneItStaysVisibleUntilTheEnd) {
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& plain = Popup<WinProbe>(PopupType::LevelWinPopup);
    // No Step follows, so the popup has to be closed by the time Hide returns.
    plain.Hide();
    EXPECT_EQ(plain.State(), UIElementState::Closed);
    EXPECT_FALSE(plain.IsShowed());

    // Only the pause popup is affected here, as the win popup already exists.
    UseTransitions();
    Manager().ShowPopup(PopupType::LevelPausePopup);
    auto& animated = Popup<PauseProbe>(PopupType::LevelPausePopup);
    engine::Time::SetTimeScale(0);
    animated.Hide();
    // Seven frames are about 0.12 s of the 0.25 s fade. The ten further down make 17 frames, about
    // 0.28 s, just past its end.
    Step(7);
    EXPECT_EQ(animated.State(), UIElementState::IsClosing);
    EXPECT_TRUE(animated.IsShowed());
    EXPECT_TRUE(Manager().IsAnyPopupShowed({}, false));
    // The listed types are left out of the search, and the closing popup is the only one still
    // showed.
    EXPECT_FALSE(Manager().IsAnyPopupShowed({PopupType::LevelPausePopup}, false));
    // Transitions run on real time: paused, the close still ends after its quarter second.
    Step(10);
    EXPECT_EQ(animated.State(), UIElementState::Closed);
    EXPECT_FALSE(animated.IsShowed());
    EXPECT_FALSE(Manager().IsAnyPopupShowed({}, true));
}

TEST_F(PopupLifecycleTest, HidingTwiceRaisesTheCloseTwiceAndTheLastTypesFollowTheHistory) {
    Manager().ShowPopup(PopupType::LevelWinPopup);
    Manager().ShowPopup(PopupType::LevelPausePopup);
    auto& win = Popup<WinProbe>(PopupType::LevelWinPopup);
    int closes = 0;
    Manager().OnClosePopup.Add([&](PopupType) { ++closes; });
    EXPECT_EQ(Manager().GetLastOpenPopupType(), PopupType::LevelPausePopup);
    Manager().HidePopupByType(PopupType::LevelPausePopup);
    EXPECT_EQ(Manager().GetLastOpenPopupType(), PopupType::LevelWinPopup);
    win.Hide();
    win.Hide();
    // One close for the pause popup and two for the win popup: hiding a closed popup still raises
    // the event.
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(Manager().GetLastOpenPopupType(), PopupType::None);
    EXPECT_EQ(Manager().LastClosedPopupType, PopupType::LevelWinPopup);
}

TEST_F(PopupLifecycleTest, ASubscriptionKeptAcrossHidesKeepsDeliveringAndAllEndWithThePopup) {
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    int kept = 0;
    int dropped = 0;
    popup.SubscribeOnView<PopupEvent>([&](const PopupEvent&) { ++kept; }, false);
    popup.SubscribeOnView<PopupEvent>([&](const PopupEvent&) { ++dropped; }, true);
    // A null handler subscribes nothing and gives back an empty token.
    EXPECT_TRUE(popup.SubscribeOnView<PopupEvent>(nullptr, true).Token.IsEmpty());
    popup.Hide();
    ViewEventBus::Publish(PopupEvent{});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    engine::Destroy(&popup.Root());
    // Destroy is carried out with the frame, hence the Step before the next publish. The count
    // then stays at 1, so even the kept subscription ended with its popup.
    Step();
    ViewEventBus::Publish(PopupEvent{});
    EXPECT_EQ(kept, 1);
}

TEST_F(PopupLifecycleTest, ShowWithTimerHidesAfterGameTimeWhichStandsStillAtTimeScaleZero) {
    // Creates the popup without showing it, so that ShowWithTimer makes the first showing.
    Manager().GetPopupByType(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    engine::Time::SetTimeScale(0);
    popup.ShowWithTimer(0.5f);
    // Two seconds of frames, four times the timer, yet none of it counts as game time.
    Step(120);
    EXPECT_EQ(popup.State(), UIElementState::Opened);
    engine::Time::SetTimeScale(1);
    // 29 frames are about 0.48 s and the next two bring it to about 0.52 s, so the checks sit on
    // both sides of 0.5 s without depending on rounding at frame 30.
    Step(29);
    EXPECT_EQ(popup.State(), UIElementState::Opened);
    Step(2);
    EXPECT_EQ(popup.State(), UIElementState::Closed);
}

// A showing hidden before its timer ran out must not lose the next showing to that old timer.
TEST_F(PopupLifecycleTest, AHideStopsTheTimerSoItNeverClosesALaterShowing) {
    Manager().GetPopupByType(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    int closes = 0;
    popup.OnClosePopup().Add([&closes](PopupType) { ++closes; });
    popup.ShowWithTimer(0.5f);
    Step(10);
    popup.Hide();
    Step(2);
    ASSERT_EQ(popup.State(), UIElementState::Closed);
    popup.Show();
    // The old timer had about 20 frames left when the popup was hidden, so 60 frames go well past
    // the moment it would have fired.
    Step(60);
    EXPECT_EQ(popup.State(), UIElementState::Opened) << "the first showing's timer is gone";
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupLifecycleTest, AListenerAuthoredInTheTemplateClosesThePopupByMethodName) {
    Json data = PopupTemplate("WinProbe", {.CloseButton = false});
    // The action button calls the popup's Hide by name.
    Json& action = data["children"][0]["children"][0];
    // The path above relies on the panel being the first child and, without a close button, the
    // action button being the first in it. This stops the test if the template's layout changes.
    ASSERT_EQ(action["name"], "Action");
    // Component 2 is the Button, after the rectangle and the image.
    action["components"][2]["fields"] = {
        {"OnClick", {{"Calls", Json::array({{{"Target", {{"ref", ""}, {"component", "WinProbe"}}}, {"Method", "Hide"}}})}}}};
    action["components"][2]["fields"]["OnClick"]["Calls"][0]["Target"] = {{"ref", ""}, {"component", "WinProbe"}};
    // Replaces the fixture's file, so it has to come before the first show.
    WriteResource("Popups/LevelWinPopup.json", data.dump());
    Manager().ShowPopup(PopupType::LevelWinPopup);
    auto& popup = Popup<WinProbe>(PopupType::LevelWinPopup);
    // The probe's own callback on this button only counts, so the close can come only from the
    // authored call.
    Click({350, 150});
    EXPECT_EQ(popup.State(), UIElementState::Closed);
    EXPECT_FALSE(InHistory(PopupType::LevelWinPopup));
}

}  // namespace
}  // namespace game::testing
