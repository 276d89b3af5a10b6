/*
 * Tests the two lucky-chance popups as built from the shipped templates: the staggered appearance
 * of their cards, the claim and close buttons, the back key, the pointer at the claim button, and
 * bad or vanished input. A test hands a list of power-ups to the popup manager inside a std::any,
 * steps frames until the cards are in, presses a button and reads the requests published on the
 * event bus. A button asks for the closing through that bus and leaves it to a subscriber; with no
 * subscriber the popup closes itself and logs a warning. Appearing and hiding take frames, hence
 * the steps between actions and checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Animation/UITweenAnimation.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/PowerUps/PowerUpLuckyChancePopup.h"
#include "Source/Game/UI/PowerUps/PowerUpLuckyChanceRewardPopup.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using PowerUpList = std::vector<LogicRef<PowerUp>>;

// The shipped interface root and the two lucky-chance popups (three cards each), with five power-ups whose
// descriptions tell them apart.
class LuckyChancePopupsTest : public zktest::EngineTest {
protected:
    LuckyChancePopupsTest() {
        // The root has to be set before the template is loaded, since the template path is looked
        // up below it. The step afterwards gives the interface its first frame before a test asks
        // for the manager.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        Step();
        for (const auto& entry : Table) {
            PowerUps.push_back(PowerUpFactory::CreatePowerUp(entry, 1, &Level));
            PowerUps.back()->Init();
        }
    }

    PopupManager& Manager() { return *PopupManager::Instance(); }
    // The lookup is dereferenced without a check, so a test has to show the popup before calling
    // this.
    PowerUpLuckyChancePopup& Lucky() {
        return *Manager().GetPopupByType<PowerUpLuckyChancePopup>(PopupType::PowerUpLuckyChancePopup);
    }
    // Access through the common base, for tests that run the same steps on both popup types.
    PowerUpLuckyChancePopupBase& Popup(PopupType type) {
        return *Manager().GetPopupByType<PowerUpLuckyChancePopupBase>(type);
    }

    // Takes the first power-ups in table order, so card i is expected to hold PowerUps[i]. The
    // count may not exceed the five that exist. The entries are references; the fixture remains
    // the owner.
    PowerUpList First(size_t count) const {
        PowerUpList list;
        for (size_t i = 0; i < count; ++i) {
            list.emplace_back(PowerUps[i].get());
        }
        return list;
    }

    PowerUpLuckyChancePopupBase& Show(PopupType type, PowerUpList list) {
        // The argument travels as a std::any, so the popup can read it back only as exactly this
        // list type. A test below passes an int to see the mismatch handled.
        Manager().ShowPopup(type, std::any(std::move(list)));
        return Popup(type);
    }

    // Records every close request the popup makes.
    void Answer(bool hide) {
        ViewEventBus::Subscribe([this, hide](const EventRequestCloseLuckyChancePowerups& e) {
            Requests.push_back(e);
            // The popup is hidden while the button's handler is still publishing the request. With
            // hide false the subscription still counts as an answer, so the popup stays open and
            // logs no warning.
            if (hide) {
                Lucky().Hide();
            }
        });
    }

    // The press and the release get a frame each, so the press is seen as a change of state and
    // the key is up again for the next one.
    void PressBack() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    }

    static engine::CanvasGroup& Fade(PowerUpRewardWidget& card) {
        return *card.GetSceneObject().GetComponent<engine::CanvasGroup>();
    }
    // The power-up a card reports when chosen.
    static PowerUp* Chosen(PowerUpRewardWidget& card) {
        PowerUp* chosen = nullptr;
        Action<PowerUp*> listener([&chosen](PowerUp* p) { chosen = p; });
        // The click reports within the call, so the listener is needed only around it. It has to
        // be removed before returning because it writes to a local variable. The result is null if
        // the card reports nothing.
        card.OnSelect.Add(listener);
        card.OnClicked();
        card.OnSelect.Remove(listener);
        return chosen;
    }

    // Five rows against three cards, so that a test can also hand over more power-ups than fit.
    std::vector<PowerUpEconomy> Table = zktest::RowsCosting({10, 20, 30, 40, 50});
    zktest::FakePowerUpLevel Level;
    // Declared after the table and the level they are created from, so they are destroyed before
    // them.
    std::vector<std::unique_ptr<PowerUp>> PowerUps;
    std::vector<EventRequestCloseLuckyChancePowerups> Requests;
    engine::Ref<engine::SceneObject> _root;
};

// Count is the number of power-ups handed over, which may be below or above the number of cards.
struct LayoutCase {
    const char* Name;
    PopupType Type;
    size_t Count;
};

TEST_F(LuckyChancePopupsTest, EachCardWithAPowerUpAppearsAfterItsIndexTimesTheAppearDelayOnRealTimeAndTheRestAreHidden) {
    // The level stands still under these popups; the cards appear all the same.
    engine::Time::SetTimeScale(0);
    for (const LayoutCase& c : {LayoutCase{"two on three cards", PopupType::PowerUpLuckyChancePopup, 2},
                                LayoutCase{"five on three cards", PopupType::PowerUpLuckyChancePopup, 5},
                                LayoutCase{"reward: three on three cards", PopupType::PowerUpLuckyChanceRewardPopup, 3},
                                LayoutCase{"reward: none", PopupType::PowerUpLuckyChanceRewardPopup, 0}}) {
        SCOPED_TRACE(c.Name);
        PowerUpLuckyChancePopupBase& popup = Show(c.Type, First(c.Count));
        const auto cards = popup.Widgets();
        ASSERT_EQ(cards.size(), 3u);
        const size_t shown = std::min(c.Count, cards.size());
        const double start = engine::Time::RealtimeSinceStartupAsDouble();
        // Minus one marks a card that has not been seen yet.
        std::vector<double> appeared(cards.size(), -1);
        // The cards are sampled before the step, so the first pass sees them as the showing left
        // them. Thirty frames of 1/60 second cover half a second.
        for (int frame = 0; frame < 30; ++frame) {
            const double now = engine::Time::RealtimeSinceStartupAsDouble() - start;
            for (size_t i = 0; i < cards.size(); ++i) {
                // Being active is not enough: a card waiting for its turn can be active and still
                // fully transparent.
                if (appeared[i] < 0 && cards[i]->GetSceneObject().ActiveSelf() && Fade(*cards[i]).Alpha() > 0) {
                    appeared[i] = now;
                }
            }
            Step();
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(cards[i]->GetSceneObject().ActiveSelf(), i < shown);
            if (i >= shown) {
                continue;
            }
            // The first frame with some alpha is the one after the delay ends.
            EXPECT_GT(appeared[i], popup.AppearDuration() * static_cast<double>(i) - 1e-6);
            // The accepted window is one frame wide. For card 2 with an appear delay d it runs
            // from 2d to 2d + 1/60, with a small allowance for rounding. The lower bound also
            // rejects the -1 of a card that did not appear, even for card 0.
            EXPECT_LE(appeared[i], popup.AppearDuration() * static_cast<double>(i) + 1.0 / 60 + 1e-6);
            EXPECT_EQ(Chosen(*cards[i]), PowerUps[i].get());
            const engine::Color glow = cards[i]->RarityGlow()->GetColor();
            EXPECT_NEAR(glow.r, popup.GlowColor().r, 1e-4);
            EXPECT_NEAR(glow.g, popup.GlowColor().g, 1e-4);
            EXPECT_NEAR(glow.b, popup.GlowColor().b, 1e-4);
        }
        // The arguments keep the whole list even when it does not fit: five power-ups on three
        // cards leave five in Args, three cards shown and one warning.
        EXPECT_EQ(popup.Args().size(), c.Count);
        EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), c.Count > cards.size() ? 1u : 0u);
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
        // The popup is closed and the log emptied so that the next case counts its messages from
        // zero.
        popup.Hide();
        Step(30);
        Logs().Clear();
    }
}

struct CloseCase {
    const char* Name;
    bool Claim;
};

TEST_F(LuckyChancePopupsTest, ClaimAndCloseAskToCloseWithThePowerUpsShownAndLeaveTheClosingToTheAnswer) {
    Answer(false);
    for (const CloseCase& c : {CloseCase{"claim button", true}, CloseCase{"close button", false}}) {
        SCOPED_TRACE(c.Name);
        Requests.clear();
        Show(PopupType::PowerUpLuckyChancePopup, First(2));
        Step(30);
        // Both buttons run through the same checks; they differ in the NeedClaim flag of the
        // request.
        engine::Button* button = c.Claim ? Lucky().ClaimButton() : Lucky().CloseButton();
        ASSERT_NE(button, nullptr);
        button->OnClick.Invoke();
        ASSERT_EQ(Requests.size(), 1u);
        EXPECT_EQ(Requests[0].NeedClaim, c.Claim);
        ASSERT_EQ(Requests[0].PowerUps.size(), 2u);
        EXPECT_EQ(Requests[0].PowerUps[0].Get(), PowerUps[0].get());
        EXPECT_EQ(Requests[0].PowerUps[1].Get(), PowerUps[1].get());
        // Half a second more, to show that the popup does not close by itself once somebody
        // listens.
        Step(30);
        EXPECT_TRUE(Lucky().IsShowed());
        EXPECT_TRUE(Lucky().IsOpenOrOpening());
        Lucky().Hide();
        Step(30);
    }
    // The popup's own fallback closing would have logged a warning, so zero shows it was not
    // taken.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LuckyChancePopupsTest, AnAnswerThatHidesThePopupClosesItOnce) {
    Answer(true);
    Show(PopupType::PowerUpLuckyChancePopup, First(3));
    Step(30);
    Lucky().ClaimButton()->OnClick.Invoke();
    Step(30);
    // The hiding happens inside the button's call. A count of one shows that being hidden does not
    // publish a second request.
    EXPECT_EQ(Requests.size(), 1u);
    EXPECT_FALSE(Lucky().IsShowed());
    EXPECT_TRUE(Manager().History().empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LuckyChancePopupsTest, WithNobodyAnsweringEitherButtonClosesThePopupSoThePlayerIsNeverStuck) {
    for (const CloseCase& c : {CloseCase{"claim button", true}, CloseCase{"close button", false}}) {
        SCOPED_TRACE(c.Name);
        Logs().Clear();
        // Answer is not called in this test, so the request finds no subscriber and the popup has
        // to close itself.
        Show(PopupType::PowerUpLuckyChancePopup, First(3));
        Step(30);
        (c.Claim ? Lucky().ClaimButton() : Lucky().CloseButton())->OnClick.Invoke();
        Step(30);
        EXPECT_FALSE(Lucky().IsShowed());
        EXPECT_TRUE(Lucky().IsClosedOrClosing());
        EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1u);
    }
}

TEST_F(LuckyChancePopupsTest, TheBackKeyClosesNeitherPopupNorAsksToClose) {
    // The answering subscriber is installed so that a request sent by the back key would show up
    // twice: in the list and as a closed popup.
    Answer(true);
    for (PopupType type : {PopupType::PowerUpLuckyChancePopup, PopupType::PowerUpLuckyChanceRewardPopup}) {
        SCOPED_TRACE(static_cast<int>(type));
        PowerUpLuckyChancePopupBase& popup = Show(type, First(3));
        Step(30);
        EXPECT_FALSE(popup.IsBackButtonAvailable());
        PressBack();
        Step(30);
        EXPECT_TRUE(popup.IsShowed());
        EXPECT_TRUE(Requests.empty());
        popup.Hide();
        Step(30);
    }
}

TEST_F(LuckyChancePopupsTest, ChoosingACardReplaysThePointerAtTheClaimButton) {
    Show(PopupType::PowerUpLuckyChancePopup, First(3));
    Step(30);
    engine::SceneObject* pointer = Lucky().ButtonClickPointer();
    ASSERT_NE(pointer, nullptr);
    auto* bob = pointer->GetComponent<UITweenAnimation>();
    ASSERT_NE(bob, nullptr);
    EXPECT_FALSE(pointer->ActiveSelf());
    const auto cards = Lucky().Widgets();
    cards[0]->ClickButton()->OnClick.Invoke();
    EXPECT_TRUE(pointer->ActiveSelf());
    EXPECT_TRUE(bob->IsPlaying());
    // Read before a frame is stepped, so this is the height from which the animation starts.
    const float rest = bob->Target->LocalPosition().y;
    Step(10);
    EXPECT_LT(bob->Target->LocalPosition().y, rest);
    // Chosen again while it is still on: it starts over from where it rests.
    cards[1]->ClickButton()->OnClick.Invoke();
    EXPECT_TRUE(pointer->ActiveSelf());
    // Compared exactly, because restarting has to put the target back on its starting height and
    // not continue from where ten frames had moved it.
    EXPECT_EQ(bob->Target->LocalPosition().y, rest);
    EXPECT_TRUE(bob->IsPlaying());
    // A new showing starts without it.
    Lucky().Hide();
    Step(30);
    Show(PopupType::PowerUpLuckyChancePopup, First(1));
    // Checked without a step, so the pointer left on by the last showing must already be off when
    // the new one begins.
    EXPECT_FALSE(pointer->ActiveSelf());
}

TEST_F(LuckyChancePopupsTest, ShownWithoutItsListAPopupShowsNoCardAndStillCloses) {
    for (PopupType type : {PopupType::PowerUpLuckyChancePopup, PopupType::PowerUpLuckyChanceRewardPopup}) {
        SCOPED_TRACE(static_cast<int>(type));
        Logs().Clear();
        // The int cannot be read as a list of power-ups. That costs one error and leaves the cards
        // hidden, but the popup still opens.
        Manager().ShowPopup(type, std::any(42));
        PowerUpLuckyChancePopupBase& popup = Popup(type);
        Step(30);
        EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 1u);
        for (PowerUpRewardWidget* card : popup.Widgets()) {
            EXPECT_FALSE(card->GetSceneObject().ActiveSelf());
        }
        // With no list and no subscriber, this goes through the fallback that closes the popup
        // itself.
        popup.CloseButton()->OnClick.Invoke();
        Step(30);
        EXPECT_FALSE(popup.IsShowed());
    }
}

TEST_F(LuckyChancePopupsTest, APowerUpGoneBeforeTheLayoutLeavesItsCardHidden) {
    PowerUpList list = First(3);
    // The list was taken before this, so its second entry now refers to a destroyed power-up. The
    // entry keeps its place: card 1 stays hidden and card 2 still shows its own power-up instead
    // of the row closing up.
    PowerUps[1].reset();
    PowerUpLuckyChancePopupBase& popup = Show(PopupType::PowerUpLuckyChanceRewardPopup, list);
    Step(30);
    const auto cards = popup.Widgets();
    EXPECT_TRUE(cards[0]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(cards[1]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(cards[2]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace game
