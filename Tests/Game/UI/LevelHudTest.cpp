// The level HUD as it ships: what it shows for the level's state, and what its buttons ask for.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Time/Time.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Events/EventActivateNotEnoughResourcesTooltip.h"
#include "Source/Game/Events/EventFinishPreparationStage.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/UI/Hud/GameHud.h"
#include "Source/Game/Tutorial/TutorialSystem.h"
#include "Source/Game/ViewVars.h"
#include "Source/Settings/GameplaySettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Game/UI/LevelHudFixture.h"

namespace game::testing {
namespace {

// Sets the level's observable values, shows the real HUD popup and reads back which of its objects
// are active and what its labels say. Values are changed both before a showing and while the HUD
// is open, because it has to pick up the current state when it shows and follow changes
// afterwards. Button presses and tooltip requests travel over the view bus, where collectors
// record what the HUD publishes. Several tests hide the HUD and show it again to prove that its
// subscriptions end with the hide and are not doubled by the next showing.
class GameHudTest : public LevelHudTest {
protected:
    GameHud& ShowHud() {
        Manager().ShowPopup(PopupType::GameHud);
        return Popup<GameHud>(PopupType::GameHud);
    }
    // Paths are relative to "Panel/". A path missing from the template throws in Child, so a
    // renamed object fails the test and cannot pass for a hidden one.
    bool Shown(GameHud& hud, const std::string& path) { return Child(hud, "Panel/" + path).ActiveSelf(); }
    // Gives the raw text with its markup still in it. The object must carry a TextLabel, as the
    // result of GetComponent is used unchecked.
    std::string TextOf(GameHud& hud, const std::string& path) {
        return Child(hud, "Panel/" + path).GetComponent<engine::TextLabel>()->Text;
    }
};

TEST_F(GameHudTest, ItStaysUnderThePopupsNeitherLockingInputNorClosingByTheBackKey) {
    GameHud& hud = ShowHud();
    EXPECT_FALSE(hud.IsLockInput());
    EXPECT_FALSE(hud.IsBackButtonAvailable());
    Manager().ShowPopup(PopupType::LevelWinPopup);
    // The win popup opened later, yet the HUD stays first among its siblings.
    EXPECT_EQ(hud.ChildIndex(), 0);
    PressBack();  // closes the win popup
    PressBack();  // nothing left that the back key closes
    EXPECT_TRUE(hud.IsOpenOrOpening());
    EXPECT_TRUE(hud.IsShowed());
}

TEST_F(GameHudTest, ItShowsTheLevelNumberAndFollowsIt) {
    Level().LevelIdIncremental.SetValue(7);
    GameHud& hud = ShowHud();
    EXPECT_EQ(TextOf(hud, "LevelName"), "Level 7");
    Level().LevelIdIncremental.SetValue(8);
    EXPECT_EQ(TextOf(hud, "LevelName"), "Level 8");
}

// One row of the table below: the stage and timer state to set, then whether each of the five
// objects should be active.
struct TimerCase {
    SubStageName Stage;
    PreparationTimerState State;
    bool Timer, Fight, Wait, DragBuilding, DragZone;
};

TEST_F(GameHudTest, TheCountdownFightButtonAndHintsShowOnlyInPreparationByTheTimerState) {
    using S = SubStageName;
    using T = PreparationTimerState;
    // In preparation each timer state lights its own set, for example WaitingForBattle gives the
    // fight button and its hint. The other four rows repeat those states in other stages, where
    // all five objects must be off.
    const TimerCase cases[] = {
        {S::Preparation, T::WaitingForBuilding, false, false, false, true, false},
        {S::Preparation, T::WaitingForWorkingBuilding, false, false, false, false, true},
        {S::Preparation, T::Running, true, false, false, false, false},
        {S::Preparation, T::WaitingForBattle, false, true, true, false, false},
        {S::Battle, T::Running, false, false, false, false, false},
        {S::Battle, T::WaitingForBattle, false, false, false, false, false},
        {S::PowerUpShop, T::WaitingForBuilding, false, false, false, false, false},
        {S::LevelLoad, T::WaitingForWorkingBuilding, false, false, false, false, false},
    };
    // The countdown must not stand at 0 here, since reaching 0 in preparation offers the fight by
    // itself and would blur the rows.
    Level().PreparationTimer.SetValue(5);
    GameHud& hud = ShowHud();
    for (const TimerCase& c : cases) {
        // Both orders of change land on the same looks.
        for (bool stageFirst : {true, false}) {
            if (stageFirst) {
                Level().CurrentSubStage.SetValue(c.Stage);
                Level().PreparationTimerState.SetValue(c.State);
            } else {
                Level().PreparationTimerState.SetValue(c.State);
                Level().CurrentSubStage.SetValue(c.Stage);
            }
            // Eight rows in two orders make sixteen passes through the same checks, so the message
            // names the row by its enum numbers and tells the order.
            const std::string at = std::to_string(static_cast<int>(c.Stage)) + "/" +
                                   std::to_string(static_cast<int>(c.State)) + (stageFirst ? " stage first" : "");
            EXPECT_EQ(Shown(hud, "PreparationTimer"), c.Timer) << at;
            EXPECT_EQ(Shown(hud, "BottomPanel/FightButton"), c.Fight) << at;
            EXPECT_EQ(Shown(hud, "WaitForBattleHint"), c.Wait) << at;
            EXPECT_EQ(Shown(hud, "DragBuildingHint"), c.DragBuilding) << at;
            EXPECT_EQ(Shown(hud, "DragZoneHint"), c.DragZone) << at;
            // Park on a neutral state so that the next case changes something.
            Level().CurrentSubStage.SetValue(S::WaveComplete);
        }
    }
}

TEST_F(GameHudTest, TheCountdownKeepsItsMarkupAndItsEndOffersTheFightOnlyInPreparation) {
    Level().CurrentSubStage.SetValue(SubStageName::Preparation);
    Level().PreparationTimerState.SetValue(PreparationTimerState::Running);
    Level().PreparationTimer.SetValue(12);
    GameHud& hud = ShowHud();
    EXPECT_EQ(TextOf(hud, "PreparationTimer"), "next enemy wave in <color=#FF6969><size=64>12</size></color> sec..");
    EXPECT_EQ(Child(hud, "Panel/PreparationTimer").GetComponent<engine::TextLabel>()->ParsedText(),
              "next enemy wave in 12 sec..");
    // The state is still Running, so reaching 0 is enough to swap the countdown for the fight
    // button.
    Level().PreparationTimer.SetValue(0);
    EXPECT_TRUE(Shown(hud, "BottomPanel/FightButton"));
    EXPECT_FALSE(Shown(hud, "PreparationTimer"));

    // A timer left at 0 outside preparation (the battle, the next level's load) offers no fight.
    Level().CurrentSubStage.SetValue(SubStageName::Battle);
    // The value is already 0 from the step above, so it goes up to 3 first to make the drop to 0 a
    // real change.
    Level().PreparationTimer.SetValue(3);
    Level().PreparationTimer.SetValue(0);
    EXPECT_FALSE(Shown(hud, "BottomPanel/FightButton"));
    hud.Hide();
    // The timer is still 0 when the HUD shows again, so the stage has to be checked on showing as
    // well as on a change of the timer.
    Level().CurrentSubStage.SetValue(SubStageName::LevelLoad);
    ShowHud();
    EXPECT_FALSE(Shown(hud, "BottomPanel/FightButton"));
}

TEST_F(GameHudTest, TheDestroyButtonShowsOutsideBattleOnceItsFeatureIsUnlocked) {
    struct Case {
        SubStageName Stage;
        int Feature;  // -1 absent, 0 false, 1 true
        bool Shown;
    };
    // Only an unlocked feature outside battle shows the button. An absent entry counts the same as
    // one set to false.
    const Case cases[] = {
        {SubStageName::Preparation, -1, false}, {SubStageName::Preparation, 0, false},
        {SubStageName::Preparation, 1, true},   {SubStageName::Battle, 1, false},
        {SubStageName::PowerUpShop, 1, true},   {SubStageName::Battle, 0, false},
    };
    GameHud& hud = ShowHud();
    for (const Case& c : cases) {
        auto& features = Get::ViewVars().ActiveFeatures;
        // Removing the entry first keeps a row from inheriting the previous row's value and gives
        // the -1 rows a truly absent one.
        features.Remove(FeatureContentType::DestroyButton);
        if (c.Feature >= 0) {
            features.Set(FeatureContentType::DestroyButton, c.Feature == 1);
        }
        // The first three rows all use Preparation. Going through WaveComplete makes the stage
        // change each time, so the HUD looks at the feature set just above.
        Level().CurrentSubStage.SetValue(SubStageName::WaveComplete);
        Level().CurrentSubStage.SetValue(c.Stage);
        EXPECT_EQ(Shown(hud, "BottomPanel/DestroyBuildingButton"), c.Shown)
            << static_cast<int>(c.Stage) << " feature " << c.Feature;
    }
}

TEST_F(GameHudTest, ItsButtonsAskThePauseTheFightAndTheRotationOnTheViewBus) {
    // This pair of values puts the fight button on show, so the press below is one a player could
    // make.
    Level().CurrentSubStage.SetValue(SubStageName::Preparation);
    Level().PreparationTimerState.SetValue(PreparationTimerState::WaitingForBattle);
    GameHud& hud = ShowHud();
    // Collectors subscribe when they are constructed, so they have to stand before the presses.
    // Their destructors unsubscribe at the end of the test.
    Heard<EventRequestShowPopup> popups;
    Heard<EventFinishPreparationStage> fights;
    Heard<EventRequestRotateActivationZone> rotations;
    Child(hud, "Panel/PauseButton").GetComponent<engine::Button>()->Press();
    Child(hud, "Panel/BottomPanel/FightButton").GetComponent<engine::Button>()->Press();
    Child(hud, "Panel/BottomPanel/RotateButton").GetComponent<engine::Button>()->Press();
    ASSERT_EQ(popups.Events.size(), 1u);
    EXPECT_EQ(popups.Events[0].PopupType, PopupType::LevelPausePopup);
    EXPECT_EQ(fights.Events.size(), 1u);
    EXPECT_EQ(rotations.Events.size(), 1u);

    // Shown again, each button still asks once.
    hud.Hide();
    ShowHud();
    Child(hud, "Panel/PauseButton").GetComponent<engine::Button>()->Press();
    EXPECT_EQ(popups.Events.size(), 2u);
    // Hidden, it asks nothing and no longer follows the level.
    hud.Hide();
    Child(hud, "Panel/BottomPanel/RotateButton").GetComponent<engine::Button>()->Press();
    // The one rotation is the press made while the HUD was open.
    EXPECT_EQ(rotations.Events.size(), 1u);
    Level().LevelIdIncremental.SetValue(42);
    EXPECT_NE(TextOf(hud, "LevelName"), "Level 42");
}

TEST_F(GameHudTest, TheNotEnoughResourcesTooltipFollowsItsEventButNotDuringATutorial) {
    GameHud& hud = ShowHud();
    ShowHud();  // shown again while open: still one subscription
    ViewEventBus::Publish(EventActivateNotEnoughResourcesTooltip(true));
    EXPECT_TRUE(Shown(hud, "NotEnoughResourcesTooltip"));
    // Had the repeated showing left a second subscription behind, the false event below would
    // still get through and switch the tooltip off.
    hud.Hide();
    ViewEventBus::Publish(EventActivateNotEnoughResourcesTooltip(false));
    EXPECT_TRUE(Shown(hud, "NotEnoughResourcesTooltip"));  // hidden, it hears nothing
    ShowHud();
    ViewEventBus::Publish(EventActivateNotEnoughResourcesTooltip(false));
    EXPECT_FALSE(Shown(hud, "NotEnoughResourcesTooltip"));
    // The tooltip is off at this point, so a true event that changes nothing shows that the
    // tutorial blocks it.
    Get::TutorialVars().IsTutorialActive.SetValue(true);
    ViewEventBus::Publish(EventActivateNotEnoughResourcesTooltip(true));
    EXPECT_FALSE(Shown(hud, "NotEnoughResourcesTooltip"));
}

TEST_F(GameHudTest, TutorialContentShowsExactlyTheEntriesWhoseFlagsAreAllGiven) {
    using F = TutorHudContentType;
    struct Case {
        F Given;
        F Part;
        bool Shown;
    };
    // A part needs all of its flags: PauseButton alone does not satisfy PauseButton and
    // RotateButton together, while flags given beyond those needed do no harm.
    const Case flags[] = {
        {F::None, F::None, true},
        {F::None, F::PauseButton, false},
        {F::None | F::PauseButton, F::PauseButton, true},
        {F::PauseButton, F::PauseButton | F::RotateButton, false},
        {F::PauseButton | F::RotateButton, F::PauseButton | F::RotateButton, true},
        {F::PauseButton | F::RotateButton | F::None, F::RotateButton, true},
    };
    for (const Case& c : flags) {
        // The order of arguments matters: the given flags come first, the needed ones second.
        EXPECT_EQ(HasAllFlags(c.Given, c.Part), c.Shown) << static_cast<int>(c.Given) << " " << static_cast<int>(c.Part);
    }

    GameHud& hud = ShowHud();
    // The level name and the resources panel show along with the pause button. The rotate button,
    // the wave counter and the units panel are not covered by these two flags and go away.
    hud.EnableTutorialContent(F::None | F::PauseButton);
    EXPECT_TRUE(Shown(hud, "LevelName"));
    EXPECT_TRUE(Shown(hud, "ResourcesPanel"));
    EXPECT_TRUE(Shown(hud, "PauseButton"));
    EXPECT_FALSE(Shown(hud, "BottomPanel/RotateButton"));
    EXPECT_FALSE(Shown(hud, "WaveCounter"));
    EXPECT_FALSE(Shown(hud, "UnitsPanel"));
    // The flags hold across showings until the tutorial changes them.
    hud.Hide();
    ShowHud();
    EXPECT_FALSE(Shown(hud, "WaveCounter"));
}

TEST_F(GameHudTest, BannersRestartWhenAskedAndAreHiddenAtEachShowing) {
    GameHud& hud = ShowHud();
    EXPECT_FALSE(Shown(hud, "NewWaveAnimation"));
    EXPECT_FALSE(Shown(hud, "BattleBegin"));
    EXPECT_FALSE(Child(hud, "Panel/DebugText").ActiveSelf());
    hud.ShowBattleBeginsAnimation();
    EXPECT_TRUE(Shown(hud, "BattleBegin"));
    hud.ShowNewWaveAnimation();
    // A repeated request must leave the banner on show, not toggle it off.
    hud.ShowNewWaveAnimation();
    EXPECT_TRUE(Shown(hud, "NewWaveAnimation"));
    // No frames are stepped between the banners and this hide, so it is the new showing that
    // clears them and not their own time running out.
    hud.Hide();
    ShowHud();
    EXPECT_FALSE(Shown(hud, "NewWaveAnimation"));
    EXPECT_FALSE(Shown(hud, "BattleBegin"));
}

TEST_F(GameHudTest, ABannerGoesAgainAMomentAfterItCameInAlsoWhileTheLevelIsPaused) {
    GameHud& hud = ShowHud();
    // With game time stopped, the banner can only leave if its time does not depend on the scale.
    engine::Time::SetTimeScale(0);
    hud.ShowBattleBeginsAnimation();
    Step(60);  // one second
    EXPECT_TRUE(Shown(hud, "BattleBegin"));
    hud.ShowBattleBeginsAnimation();  // asked again: it stays its full time from now
    // This is 120 frames after the first request but only 60 after the second. A banner lasts
    // between 60 and 100 frames, so without the restart it would be gone by now.
    Step(60);
    EXPECT_TRUE(Shown(hud, "BattleBegin"));
    // Now 100 frames have passed since the second request, which is past the banner's full time.
    Step(40);
    EXPECT_FALSE(Shown(hud, "BattleBegin")) << "it never covers the field for the rest of the battle";
    hud.ShowNewWaveAnimation();
    Step(100);
    EXPECT_FALSE(Shown(hud, "NewWaveAnimation"));
    // The scale is shared by the whole engine, so it is put back for whatever runs next. The
    // checks above are EXPECTs, which do not end the test, so a failed one still lets this line
    // run.
    engine::Time::SetTimeScale(1);
}

TEST_F(GameHudTest, ItHoldsThePlacesTheLevelReaches) {
    GameHud& hud = ShowHud();
    EXPECT_NE(hud.HudBottomPanelAnimation(), nullptr);
    EXPECT_NE(hud.VuziAvatar(), nullptr);
    EXPECT_NE(hud.BuildingCardsPanel(), nullptr);
    EXPECT_NE(hud.BuildingInfoTooltip(), nullptr);
    EXPECT_NE(hud.DestroyBuildingButton(), nullptr);
    EXPECT_NE(hud.FlyTarget("Soft"), nullptr);
    // An unknown name gives null and, by the log check below, no error, so a caller has to test
    // the result.
    EXPECT_EQ(hud.FlyTarget("nothing"), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Adds the progress service to the level fixture, since whether the start tutorial is passed
// depends on the completed modules kept there and on the start module in the settings.
class GameHudTutorialTest : public LevelHudTest {
protected:
    // Progress is announced as loaded with a frame stepped on either side, so the test bodies
    // begin after the announcement.
    GameHudTutorialTest() : LevelHudTest({ZK_SERVICE(ProgressService)}) {
        Step();
        ServiceLocator::Get<ProgressService>()->PublishProgressLoaded();
        Step();
    }
    // Returns the service's own list by reference, so assigning to it changes the progress that
    // the tutorial check reads.
    std::vector<std::string>& Completed() { return ServiceLocator::Get<ProgressService>()->ProgressData()->CompletedTutorModules; }
    void SetStartModule(const std::string& id) { Get::Settings().GameplaySettings()->StartModule = id; }
};

TEST_F(GameHudTutorialTest, TheStartTutorialCountsAsPassedOnceItsModuleIsCompleted) {
    struct Case {
        const char* StartModule;
        std::vector<std::string> Completed;
        bool Passed;
    };
    // The start module may stand anywhere among the completed ones, as "Start" after "Other"
    // shows, and other modules alone do not count.
    const Case cases[] = {
        {"Start", {}, false},
        {"Start", {"Other"}, false},
        {"Start", {"Other", "Start"}, true},
        {"", {}, true},  // no start module to pass
    };
    for (const Case& c : cases) {
        SetStartModule(c.StartModule);
        // Replaces the whole list, so nothing completed in an earlier row carries over.
        Completed() = c.Completed;
        EXPECT_EQ(TutorialSystem::IsStartTutorialPassed(), c.Passed) << c.StartModule << " " << c.Completed.size();
    }
}

TEST_F(GameHudTutorialTest, ANewHudBeforeTheStartTutorialShowsOnlyItsPlainContent) {
    // Set before the HUD shows, because the checks that follow read what the HUD chose on showing,
    // with no call to EnableTutorialContent yet.
    SetStartModule("Start");
    Manager().ShowPopup(PopupType::GameHud);
    GameHud& hud = Popup<GameHud>(PopupType::GameHud);
    auto shown = [&](const char* path) { return Child(hud, std::string("Panel/") + path).ActiveSelf(); };
    EXPECT_TRUE(shown("LevelName"));
    EXPECT_TRUE(shown("ResourcesPanel"));
    EXPECT_FALSE(shown("WaveCounter"));
    EXPECT_FALSE(shown("PauseButton"));
    EXPECT_FALSE(shown("UnitsPanel"));
    EXPECT_FALSE(shown("BottomPanel/RotateButton"));
    EXPECT_FALSE(shown("TutorialBlocker"));
    // A later call replaces the first choice: the pause button appears, while the rotate button,
    // whose flag is not given, stays hidden.
    hud.EnableTutorialContent(TutorHudContentType::None | TutorHudContentType::PauseButton);
    EXPECT_TRUE(shown("PauseButton"));
    EXPECT_FALSE(shown("BottomPanel/RotateButton"));
}

}  // namespace
}  // namespace game::testing
