// The popups that end or interrupt a level, as they ship.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestReviveLevel.h"
#include "Source/Game/UI/Popups/Level/LevelOutcomePopups.h"
#include "Source/Game/UI/Popups/Level/LevelPopupArgs.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Tests/Game/UI/LevelHudFixture.h"

namespace game::testing {

// A power-up button for the pause popup's list: it keeps what it was given.
class PauseListProbe : public AbstractBaseViewUI {
public:
    std::any Given;
    void Initialize(const std::any& data) override { Given = data; }
};
// The button template in the pause tests names this type as a string, so it has to be registered
// for the built button to carry it.
ZK_REGISTER_COMPONENT(PauseListProbe);

// Stands for the power-up info popup that the pause popup closes with itself.
class PauseInfoProbe : public ProbePopup {
public:
    // Answers to the real popup's type, so that closing by this type reaches the probe.
    PopupType Type() const override { return PopupType::PowerUpInfoPopup; }
    bool IsLockInput() const override { return false; }
};
ZK_REGISTER_COMPONENT(PauseInfoProbe);

namespace {

class LevelPopupsTest : public LevelHudTest {
protected:
    // The fake is installed before a test body shows its first popup. The fixture keeps a share in
    // it to read the reported events afterwards.
    LevelPopupsTest() {
        _sdk = std::make_shared<engine::FakePublisherSdk>();
        engine::PublisherSdk::Install(_sdk);
    }

    // Shows the popup and returns it typed. T has to match the popup behind the type. Tests hold
    // on to the reference across later showings, as the same object is used again.
    template <class T>
    T& Show(PopupType type, std::any args = {}) {
        Manager().ShowPopup(type, std::move(args));
        return Popup<T>(type);
    }
    static engine::Button& ButtonAt(engine::Component& popup, const std::string& path) {
        return *Child(popup, path).GetComponent<engine::Button>();
    }
    bool OfferReported(const std::string& placement) const {
        for (const auto& e : _sdk->Events) {
            // Looks through the whole serialized parameters, so the placement is found under
            // whichever key it stands. A longer string that contains it matches too.
            if (e.Params.dump().find(placement) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Steps whole frames of 1/60 s until that many seconds have passed.
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    std::shared_ptr<engine::FakePublisherSdk> _sdk;
};

TEST_F(LevelPopupsTest, EveryShippedLevelPopupOpensAndClosesCleanly) {
    SetLevel({{1, WaveType::Default}});
    for (PopupType type : {PopupType::GameHud, PopupType::LevelWinPopup, PopupType::LevelLosePopup,
                           PopupType::LevelRevivePopup, PopupType::LastChancePopup, PopupType::LevelPausePopup,
                           PopupType::LevelRetreatPopup}) {
        std::any args;
        // The pause popup logs an error when it gets no arguments, which would break the log
        // checks at the end. The others open without them.
        if (type == PopupType::LevelPausePopup) {
            args = std::make_shared<LevelPausePopupArgs>();
        }
        Manager().ShowPopup(type, args);
        // Half a second of frames lets the opening finish, as the check wants Opened and not
        // merely opening.
        Step(30);
        IPopup* popup = Manager().GetPopupByType(type);
        ASSERT_NE(popup, nullptr) << static_cast<int>(type);
        EXPECT_EQ(popup->State(), UIElementState::Opened) << static_cast<int>(type);
        popup->Hide();
        Step(30);
        EXPECT_EQ(popup->State(), UIElementState::Closed) << static_cast<int>(type);
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelPopupsTest, TheWinPopupsContinueHidesItThenAsksForTheNextLevel) {
    auto& win = Show<LevelWinPopup>(PopupType::LevelWinPopup);
    std::vector<bool> closingWhenAsked;
    // Each call records whether the popup was already on its way out. A single true therefore
    // proves both the order, hide first and then ask, and that it asked once.
    win.ContinueClicked.Add([&] { closingWhenAsked.push_back(win.IsClosedOrClosing()); });
    Step(30);
    ButtonAt(win, "Panel/ContinueButton").Press();
    EXPECT_EQ(closingWhenAsked, (std::vector<bool>{true}));
    Step(30);
    EXPECT_EQ(win.State(), UIElementState::Closed);
    // The back key does the same.
    Show<LevelWinPopup>(PopupType::LevelWinPopup);
    Step(30);
    PressBack();
    // The handler was added once and survives the hide, so the second showing raises the count
    // from 1 to 2.
    EXPECT_EQ(closingWhenAsked.size(), 2u);
}

TEST_F(LevelPopupsTest, TheLosePopupRestartsPlainlyByCloseOrBackAndWithTheBonusByItsAdsButton) {
    struct Case {
        const char* How;
        bool Bonus;
    };
    std::vector<bool> asked;
    for (const Case& c : {Case{"close", false}, Case{"back", false}, Case{"ads", true}}) {
        auto& lose = Show<LevelLosePopup>(PopupType::LevelLosePopup);
        // Handlers outlive a showing, so without the clear the "back" row would call the "close"
        // row's handler too and record two answers.
        lose.ContinueClicked.Clear();
        lose.ContinueClicked.Add([&](bool bonus) { asked.push_back(bonus); });
        Step(30);
        const std::string how = c.How;
        if (how == "close") {
            ButtonAt(lose, "Panel/RestartButton").Press();
        } else if (how == "back") {
            PressBack();
        } else {
            ButtonAt(lose, "Panel/AdsButton").Press();
        }
        // Stops the test on a wrong count, since the next line reads the first element.
        ASSERT_EQ(asked.size(), 1u) << how;
        EXPECT_EQ(asked[0], c.Bonus) << how;
        EXPECT_TRUE(lose.IsClosedOrClosing()) << how;
        Step(30);
        asked.clear();
    }
    // Checked once after all the rows, so it tells that the offer was reported, not in which
    // showing.
    EXPECT_TRUE(OfferReported("ad_rewarded_restart_resources"));
}

TEST_F(LevelPopupsTest, TheLosePopupListsTheLevelsAdBonusAndLogsWhatItCannotShow) {
    // Points the level's state at the fixture's own row, so a bonus written to LevelRow() reaches
    // the popup. It is written before the show because the list is built on showing.
    SetLevel({{1, WaveType::Default}});
    auto bonus = [](BuildingProductionType type, const char* p1, int amount) {
        BuildingResourceData d;
        d.Type = type;
        d.P1 = p1;
        d.Amount = amount;
        return d;
    };
    // Two entries can be shown and two cannot: Unit is a kind the list does not handle, and "Gold"
    // is a resource it does not know.
    LevelRow().AdBonusResources = {bonus(BuildingProductionType::Resource, "Wood", 20),
                                   bonus(BuildingProductionType::Currency, "Soft", 50),
                                   bonus(BuildingProductionType::Unit, "Archer", 1),
                                   bonus(BuildingProductionType::Resource, "Gold", 5)};
    auto& lose = Show<LevelLosePopup>(PopupType::LevelLosePopup);
    engine::SceneObject& layout = Child(lose, "Panel/BonusLayout");
    // Entries that cannot be shown still take a widget, so there are 4 and widget i belongs to
    // bonus i.
    ASSERT_EQ(layout.ChildCount(), 4u);
    auto text = [&](size_t i) { return layout.GetChild(i).Find("Text")->GetComponent<engine::TextLabel>()->Text; };
    EXPECT_EQ(text(0), "20");
    EXPECT_TRUE(layout.GetChild(0).Find("ResourceBg")->ActiveSelf());
    EXPECT_FALSE(layout.GetChild(0).Find("CurrencyBg")->ActiveSelf());
    EXPECT_EQ(layout.GetChild(0).Find("Icon")->GetComponent<engine::Image>()->Sprite().Path(),
              "Sprites/Icons/Resources/Wood");
    EXPECT_EQ(text(1), "50");
    // The background tells the kinds apart: a resource turns on ResourceBg and a currency
    // CurrencyBg, never both.
    EXPECT_TRUE(layout.GetChild(1).Find("CurrencyBg")->ActiveSelf());
    EXPECT_FALSE(layout.GetChild(1).Find("ResourceBg")->ActiveSelf());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Cannot handle ad bonus Unit"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Unknown ad bonus resource \"Gold\""));
    // The unknown ones show nothing.
    EXPECT_EQ(text(2), "0");
    EXPECT_EQ(text(3), "0");

    // Hidden, the widgets go back; shown again, the list is built anew, not added to.
    lose.Hide();
    Step(30);
    Show<LevelLosePopup>(PopupType::LevelLosePopup);
    // Counts active widgets only, so inactive ones still under the layout do not matter. A list
    // added to the old one would give 8.
    size_t active = 0;
    for (size_t i = 0; i < layout.ChildCount(); ++i) {
        active += layout.GetChild(i).ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 4u);
}

TEST_F(LevelPopupsTest, TheReviveCountdownShowsFiveToZeroAndLapsesOnceAfterSixSecondsOfGameTime) {
    auto& revive = Show<LevelRevivePopup>(PopupType::LevelRevivePopup);
    int refused = 0;
    revive.ReviveRefused.Add([&] { ++refused; });
    auto& seconds = *Child(revive, "Panel/Timer/Seconds").GetComponent<engine::TextLabel>();
    auto& ring = *Child(revive, "Panel/Timer/Ring").GetComponent<engine::Image>();
    std::vector<std::string> shown;
    // The offset puts each sample in the middle of a second: at 0.5 s the label says 5, at 1.5 s
    // it says 4, and at 5.5 s it says 0. The ring runs through its range once a second, so it is
    // near one half each time.
    RunSeconds(0.5f);
    for (int i = 0; i < 6; ++i) {
        shown.push_back(seconds.Text);
        EXPECT_NEAR(ring.FillAmount(), 0.5f, 0.05f) << i;
        RunSeconds(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(refused, 1);  // at 6.5 s
    EXPECT_TRUE(revive.IsClosedOrClosing());
    // More time after the lapse must not refuse a second time.
    RunSeconds(3);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(OfferReported("ad_rewarded_last_chance"));
}

TEST_F(LevelPopupsTest, TheReviveCountdownHasNotLapsedJustBeforeSixSeconds) {
    auto& revive = Show<LevelRevivePopup>(PopupType::LevelRevivePopup);
    int refused = 0;
    revive.ReviveRefused.Add([&] { ++refused; });
    // 5.8 s is 348 frames, 12 short of the six seconds. The 24 frames further down bring it to
    // 372, just past them, so the two checks close in on the lapse from both sides.
    RunSeconds(5.8f);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(revive.IsOpenOrOpening());
    RunSeconds(0.4f);
    EXPECT_EQ(refused, 1);
}

TEST_F(LevelPopupsTest, TheReviveCountdownRunsOnGameTime) {
    auto& revive = Show<LevelRevivePopup>(PopupType::LevelRevivePopup);
    int refused = 0;
    revive.ReviveRefused.Add([&] { ++refused; });
    // Stopped only after the popup is shown, so the countdown has started and has to stand still
    // at 5.
    engine::Time::SetTimeScale(0);
    RunSeconds(10);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Child(revive, "Panel/Timer/Seconds").GetComponent<engine::TextLabel>()->Text, "5");
    engine::Time::SetTimeScale(1);
    // The ten stopped seconds do not count, so the full six are still to run once the scale is
    // back at 1.
    RunSeconds(6.3f);
    EXPECT_EQ(refused, 1);
}

TEST_F(LevelPopupsTest, ReviveCloseRefusesOnceBackDoesNothingAndTheAdsButtonAsksForTheRevive) {
    auto& revive = Show<LevelRevivePopup>(PopupType::LevelRevivePopup);
    int refused = 0;
    revive.ReviveRefused.Add([&] { ++refused; });
    Heard<EventRequestReviveLevel> revives;
    Step(30);
    // Back is ignored here, unlike in the win and lose popups, so refusing takes the close button
    // or the lapse.
    PressBack();
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(revive.IsOpenOrOpening());
    // The ads button only publishes the request. The popup stays open and counts no refusal, which
    // the close press below then adds.
    ButtonAt(revive, "Panel/AdsButton").Press();
    EXPECT_EQ(revives.Events.size(), 1u);
    EXPECT_TRUE(revive.IsOpenOrOpening());
    ButtonAt(revive, "Panel/Close").Press();
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(revive.IsClosedOrClosing());
    // The countdown died with the hide: no lapse follows.
    RunSeconds(8);
    EXPECT_EQ(refused, 1);

    // Shown again, it counts from 5 again and refuses again only once.
    Show<LevelRevivePopup>(PopupType::LevelRevivePopup);
    // Checked after two frames, while the first second is still running, so the count stands at 5.
    Step(2);
    EXPECT_EQ(revive.SecondsLeft(), 5);
    // Seven seconds cover the whole new countdown, and its one lapse takes the total from 1 to 2.
    RunSeconds(7);
    EXPECT_EQ(refused, 2);
}

TEST_F(LevelPopupsTest, ThePauseStopsGameTimeUntilItHidesEvenWithTheRetreatPopupAboveIt) {
    auto args = std::make_shared<LevelPausePopupArgs>();
    auto& pause = Show<LevelPausePopup>(PopupType::LevelPausePopup, args);
    // Time stops within the show itself, before any frame is stepped.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Step(30);
    ButtonAt(pause, "Panel/RetreatButton").Press();
    auto& retreat = Popup<LevelRetreatPopup>(PopupType::LevelRetreatPopup);
    EXPECT_TRUE(retreat.IsOpenOrOpening());
    EXPECT_TRUE(pause.IsOpenOrOpening());
    // Frames still step while game time stands still, so the popups can finish opening and
    // closing.
    Step(30);
    ButtonAt(retreat, "Panel/Close").Press();
    Step(30);
    // Closing the upper popup must not start time again, as the pause is still open beneath it.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    pause.Hide();
    // Time runs again as soon as the hide is called, not when the closing ends. The pause also has
    // to take its blocker out of the level's set, or that would keep holding time.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Level().TimeBlockers().empty());
}

TEST_F(LevelPopupsTest, ThePauseListsTheActivePowerUpsInOrderAndClosesTheInfoPopupWithItself) {
    // Both templates are registered before the show, as the pause builds its buttons from the
    // first one while showing. The probes in them make visible what was handed over.
    engine::Resources::RegisterJson("Prefabs/UI/PowerUpInfoButton",
                                    {{"name", "PowerUpInfoButton"},
                                     {"components", Json::array({Box(0, 0, 100, 100), {{"type", "PauseListProbe"}}})}});
    engine::Resources::RegisterJson("Popups/PowerUpInfoPopup", PopupTemplate("PauseInfoProbe"));
    auto args = std::make_shared<LevelPausePopupArgs>();
    // Wrapped in std::string on purpose: the casts below ask for exactly that type, and a bare
    // literal would be held as a const char pointer and make them throw.
    args->PowerUps = {std::string("first"), std::string("second")};
    auto& pause = Show<LevelPausePopup>(PopupType::LevelPausePopup, args);
    engine::SceneObject& holder = Child(pause, "Panel/PowerUps");
    ASSERT_EQ(holder.ChildCount(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(holder.GetChild(0).GetComponent<PauseListProbe>()->Given), "first");
    EXPECT_EQ(std::any_cast<std::string>(holder.GetChild(1).GetComponent<PauseListProbe>()->Given), "second");

    // A second request while it is open lists nothing twice.
    Show<LevelPausePopup>(PopupType::LevelPausePopup, args);
    EXPECT_EQ(holder.ChildCount(), 2u);
    EXPECT_EQ(pause.ButtonCount(), 2u);

    // Opened over the pause so that the hide has something to close with it.
    Manager().ShowPopup(PopupType::PowerUpInfoPopup);
    pause.Hide();
    EXPECT_TRUE(Popup<PauseInfoProbe>(PopupType::PowerUpInfoPopup).IsClosedOrClosing());
    // The list is empty right after the hide, before any frame is stepped, so the next showing
    // starts from none.
    EXPECT_EQ(pause.ButtonCount(), 0u);
    Step(30);

    // No power-ups: no buttons.
    Show<LevelPausePopup>(PopupType::LevelPausePopup, std::make_shared<LevelPausePopupArgs>());
    EXPECT_EQ(pause.ButtonCount(), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelPopupsTest, APauseWithoutItsListOrItsButtonTemplateIsLoggedAndStillPauses) {
    // Shown with an empty std::any in place of its arguments.
    auto& pause = Show<LevelPausePopup>(PopupType::LevelPausePopup);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "LevelPausePopup needs its LevelPausePopupArgs"));
    // The missing list costs only the buttons. Time still has to stop, or the level would run on
    // behind an open pause.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    pause.Hide();
    Step(30);
    // This template has a box but no component that takes a power-up, so the list cannot be built
    // from it.
    engine::Resources::RegisterJson("Prefabs/UI/PowerUpInfoButton",
                                    {{"name", "PowerUpInfoButton"}, {"components", Json::array({Box(0, 0, 10, 10)})}});
    auto args = std::make_shared<LevelPausePopupArgs>();
    args->PowerUps = {1, 2};
    Show<LevelPausePopup>(PopupType::LevelPausePopup, args);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "LevelPausePopup cannot list the power-ups"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(pause.IsOpenOrOpening());
}

TEST_F(LevelPopupsTest, TheRetreatsExitRestartsTheLevelAtThePlayersRequestWithoutBonus) {
    // Set before the popup opens so that the restart request has an origin to carry. The check
    // below compares pointers, so it must be the same object and not a copy.
    Level().CurrentLevelOrigin = std::make_shared<LevelViewOrigin>();
    auto& retreat = Show<LevelRetreatPopup>(PopupType::LevelRetreatPopup);
    Heard<EventRequestRestartLevel> restarts;
    Step(30);
    ButtonAt(retreat, "Panel/ExitButton").Press();
    ASSERT_EQ(restarts.Events.size(), 1u);
    EXPECT_EQ(restarts.Events[0].Reason, RestartReason::PlayerRequest);
    EXPECT_FALSE(restarts.Events[0].AdBonusUsed);
    EXPECT_EQ(restarts.Events[0].LevelOrigin, Level().CurrentLevelOrigin);
    ButtonAt(retreat, "Panel/Close").Press();
    EXPECT_TRUE(retreat.IsClosedOrClosing());
}

TEST_F(LevelPopupsTest, TheLastChancePopupReportsTheChosenHeroOrNone) {
    auto& chance = Show<LastChancePopup>(PopupType::LastChancePopup);
    // Heroes stand here as handles only: the popup passes them on and never looks inside.
    int heroA = 4;
    int heroB = 9;
    // The two handles share ownership of this dummy while pointing at the ints on the stack.
    // Releasing them frees the dummy alone, and nothing is ever deleted as a hero.
    auto keep = std::make_shared<int>(0);
    auto a = std::shared_ptr<HeroCharacterViewOrigin>(keep, reinterpret_cast<HeroCharacterViewOrigin*>(&heroA));
    auto b = std::shared_ptr<HeroCharacterViewOrigin>(keep, reinterpret_cast<HeroCharacterViewOrigin*>(&heroB));
    std::vector<int> used;
    chance.OnLastChanceUsed.Add([&](std::shared_ptr<HeroCharacterViewOrigin> hero) {
        // Turns a handle back into its number, 4 or 9, and writes 0 when the popup reports no
        // hero.
        used.push_back(hero ? *reinterpret_cast<int*>(hero.get()) : 0);
    });
    // No heroes are set yet, so this reports none and records 0. With a and b set, the next use of
    // energy takes the first, 4.
    chance.OnLastChanceEnergyUsed();
    chance.SetHeroes({a, b});
    chance.OnLastChanceEnergyUsed();
    // The ad path reports the hero it is given, not the first of the list, so it records 9. It
    // also closes the popup.
    chance.OnAdButtonClicked(b);
    EXPECT_TRUE(chance.IsClosedOrClosing());
    Step(30);
    Show<LastChancePopup>(PopupType::LastChancePopup);
    Step(30);
    // Closing reports none although heroes were set earlier, which gives the last 0.
    ButtonAt(chance, "Panel/Close").Press();
    EXPECT_EQ(used, (std::vector<int>{0, 4, 9, 0}));
}

}  // namespace
}  // namespace game::testing
