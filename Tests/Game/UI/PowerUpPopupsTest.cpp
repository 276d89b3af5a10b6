/*
 * Tests the power-up shop, the info popup and the reward card, with the shipped interface and a
 * fake publisher SDK that records events. A test opens the shop with the shared Args, steps frames
 * until the cards are laid out, then presses buttons and reads the purchase requests, or changes a
 * value in Args or an offer and looks at the widgets at once. The shop asks for purchases through
 * the event bus and shows a card as bought when SetPowerUpPurchased is called, a part the tests
 * play themselves. Delays are measured in real time, so several tests slow or stop the game clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Logic/PowerUps/IPowerUpShopPopup.h"
#include "Source/Game/Logic/PowerUps/PowerUp.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpShopPopupArgs.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/PowerUps/PowerUpInfoPopup.h"
#include "Source/Game/UI/PowerUps/PowerUpRewardWidget.h"
#include "Source/Game/UI/PowerUps/PowerUpShopPopup.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using zktest::Entry;

// The shipped interface root and power-up templates, over a scriptable SDK; three offers of the kinds the
// cards tell apart.
class PowerUpPopupsTest : public zktest::EngineTest {
protected:
    PowerUpPopupsTest() {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        // The fake goes in before the interface is built, so what the popups report lands in the
        // Events list that the tests read.
        engine::PublisherSdk::Install(Sdk);
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        Step();
        for (const auto& entry : Table) {
            Offers.push_back(PowerUpFactory::CreatePowerUp(entry, 1, &Level));
            Offers.back()->Init();
        }
        Args->SkipRewardAmount = 10;
        Args->ScRerollCost = 20;
        Args->IsScRerollAvailable.SetValue(true);
        for (const auto& offer : Offers) {
            // Args holds references while Offers owns the power-ups, so Offers has to outlive any
            // use of the shop's list.
            Args->PowerUps.emplace_back(offer.get());
        }
    }

    // The source hands out the interface. The tests need the concrete class to reach the widgets,
    // and the cast result is dereferenced unchecked.
    PowerUpShopPopup& Shop() { return *dynamic_cast<PowerUpShopPopup*>(PowerUpPopupSource::Shop()); }

    void OpenShop() {
        // Args is the same object at every opening, so a test can change its values while the shop
        // is up. The callback counts how often the shop reports its closing.
        PowerUpPopupSource::Shop()->ShowShop(Args, [this] { ++Closed; });
    }

    size_t OffersReported(const std::string& placement) const {
        size_t n = 0;
        for (const auto& e : Sdk->Events) {
            // The comparison adds 0 or 1. The name is tested first so that the placement is read
            // only from events of this kind.
            n += e.Name == "rewarded_offer_shown" && e.Params["placement"] == placement;
        }
        return n;
    }

    // Three offers of different type and rarity, because the card's text and background depend on
    // both. The order here is the order of the cards.
    std::vector<PowerUpEconomy> Table = {
        Entry(PowerUpType::BaseUpgrade, "", {{0.2f, 25}}, true, RarityType::Rare),
        Entry(PowerUpType::NewBuilding, "Sawmill", {{1, 15}}),
        Entry(PowerUpType::BuildingUpgrade, "Well", {{2, 200}}, false, RarityType::Legendary),
    };
    zktest::FakePowerUpLevel Level;
    // Declared after the table and the level, so the power-ups are destroyed before what they were
    // created from.
    std::vector<std::unique_ptr<PowerUp>> Offers;
    std::shared_ptr<PowerUpShopPopupArgs> Args = std::make_shared<PowerUpShopPopupArgs>();
    std::shared_ptr<engine::FakePublisherSdk> Sdk = std::make_shared<engine::FakePublisherSdk>();
    int Closed = 0;
    engine::Ref<engine::SceneObject> _root;
};

TEST_F(PowerUpPopupsTest, CardsAppearOneAfterAnotherOnRealTimeAlsoAtHalfSpeed) {
    engine::Time::SetTimeScale(0.5f);
    OpenShop();
    const double start = engine::Time::RealtimeSinceStartupAsDouble();
    // When each card's content and buttons first showed, in real seconds after the opening.
    std::vector<double> content(3, -1), buttons(3, -1);
    // Forty frames are about 0.67 seconds. On real time the last buttons come at 0.10 + 0.25 =
    // 0.35 seconds; on the halved game clock they would come at 0.70, after the loop has ended.
    for (int frame = 0; frame < 40; ++frame) {
        const auto cards = Shop().Cards();
        ASSERT_EQ(cards.size(), 3u);
        const double now = engine::Time::RealtimeSinceStartupAsDouble() - start;
        for (size_t i = 0; i < 3; ++i) {
            if (content[i] < 0 && cards[i]->DefaultState()->ActiveSelf()) {
                content[i] = now;
            }
            if (buttons[i] < 0 && cards[i]->ButtonsHolder()->ActiveSelf()) {
                buttons[i] = now;
            }
        }
        Step();
    }
    const double frame = 1.0 / 60;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The content of card i is due i times 0.05 seconds after the opening, so 0, 0.05 and
        // 0.10, and its buttons 0.25 seconds later. One frame of tolerance covers the sampling.
        EXPECT_NEAR(content[i], 0.05 * static_cast<double>(i), frame + 1e-6);
        EXPECT_NEAR(buttons[i] - content[i], 0.25, frame + 1e-6);
    }
}

TEST_F(PowerUpPopupsTest, TheCardsShowTheirOffersAndTheShopItsLines) {
    OpenShop();
    // Half a second is enough for the last card, whose buttons come 0.35 seconds after the
    // opening.
    Step(30);
    const auto cards = Shop().Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->DescriptionText()->Text, "BaseUpgrade  level 1");
    EXPECT_EQ(cards[1]->DescriptionText()->Text, "NewBuilding Sawmill level 1 <size=150%><sprite=3></size>");
    // The first card takes its background from its rarity, the second from being a new building.
    EXPECT_EQ(cards[0]->Background()->Sprite().Path(), "Sprites/UI/PowerUps/CardRare");
    EXPECT_EQ(cards[1]->Background()->Sprite().Path(), "Sprites/UI/PowerUps/CardNewBuilding");
    // Finding the text at position 0 makes this a prefix test, so the sprite number that follows
    // does not matter.
    EXPECT_EQ(Shop().SkipRewardText()->Text.rfind("+10 <sprite=", 0), 0u);
    EXPECT_TRUE(Shop().SkipRewardHolder()->ActiveSelf());
    EXPECT_TRUE(Shop().ScRerollButton()->GetSceneObject().ActiveSelf());
    // Changed while the shop is open and checked without a step, so the shop has to follow these
    // values as they are set.
    Args->IsPurchaseMade.SetValue(true);
    Args->IsScRerollAvailable.SetValue(false);
    EXPECT_FALSE(Shop().SkipRewardHolder()->ActiveSelf());
    EXPECT_FALSE(Shop().ScRerollButton()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PowerUpPopupsTest, AnUnaffordableCardOffersTheVideoAndReportsTheRerollPlacementNotTheCostlyOne) {
    // Set before the opening, so the first card is laid out as affordable while the other two are
    // not.
    Offers[0]->IsEnoughCurrency.SetValue(true);
    OpenShop();
    Step(30);
    const auto cards = Shop().Cards();
    EXPECT_FALSE(cards[0]->AdsButton()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(cards[1]->AdsButton()->GetSceneObject().ActiveSelf());
    // One report for the shop's video reroll, one for each card the balance does not cover.
    EXPECT_EQ(OffersReported("ad_rewarded_powerup_reroll"), 3u);
    // The three reports above are one for the shop and two for cards 1 and 2. None may go to this
    // placement.
    EXPECT_EQ(OffersReported("ad_rewarded_powerup_costly"), 0u);
    Offers[0]->IsEnoughCurrency.SetValue(false);
    Offers[1]->IsEnoughCurrency.SetValue(true);
    // The two cards swap roles without a new layout, because they follow their offer's currency
    // flag while they are shown.
    EXPECT_TRUE(cards[0]->AdsButton()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(cards[1]->AdsButton()->GetSceneObject().ActiveSelf());
}

TEST_F(PowerUpPopupsTest, CardButtonsAskToBuyAndTheBoughtCardSlidesAwayWhileTheOthersStay) {
    std::vector<std::pair<const PowerUp*, bool>> requests;
    ViewEventBus::Subscribe([&](const EventRequestPurchasePowerUp& e) { requests.push_back({e.PowerUp.Get(), e.UseAd}); });
    OpenShop();
    Step(30);
    const auto cards = Shop().Cards();
    cards[0]->GetPurchaseButton()->OnClick.Invoke();
    cards[1]->AdsButton()->OnClick.Invoke();
    // The flag tells the buttons apart: false for the purchase button, true for the video.
    EXPECT_EQ(requests, (std::vector<std::pair<const PowerUp*, bool>>{{Offers[0].get(), false}, {Offers[1].get(), true}}));
    // The button is off as soon as it has been pressed, so a second press cannot send the request
    // again while it waits for an answer.
    EXPECT_FALSE(cards[0]->GetPurchaseButton()->Interactable());
    // Stands in for the manager's answer. The request alone does not mark the card as bought.
    Shop().SetPowerUpPurchased(*Offers[0]);
    Step(30);
    EXPECT_TRUE(cards[0]->PurchasedState()->ActiveSelf());
    EXPECT_FALSE(cards[0]->ButtonsHolder()->ActiveSelf());
    // The request of this card was not answered, so it keeps its buttons.
    EXPECT_TRUE(cards[1]->ButtonsHolder()->ActiveSelf());
}

TEST_F(PowerUpPopupsTest, HoldToPeekWaitsASecondOfRealTimeAfterEachLayoutEvenWithTheLevelStopped) {
    engine::Time::SetTimeScale(0);
    OpenShop();
    Step(2);
    EXPECT_FALSE(Shop().IsHoldToHideAvailable());
    // Two frames and 62 more make 64, about 1.07 seconds, just past the one-second wait. The time
    // scale is zero, so a wait on game time would not end.
    Step(62);
    EXPECT_TRUE(Shop().IsHoldToHideAvailable());
    // Even the same list counts as a new layout and starts the wait from the beginning.
    Shop().SetPowerUps(Args->PowerUps);
    EXPECT_FALSE(Shop().IsHoldToHideAvailable());
    Step(64);
    EXPECT_TRUE(Shop().IsHoldToHideAvailable());
}

TEST_F(PowerUpPopupsTest, TheHoldToPeekButtonGoesWithTheShopAndComesBackWithIt) {
    OpenShop();
    Step(30);
    engine::SceneObject* peek = Shop().GetSceneObject().Find("HoldToHide");
    ASSERT_NE(peek, nullptr);
    // Asked through the hierarchy, since the button may be hidden by a parent while its own flag
    // stays on.
    EXPECT_TRUE(peek->ActiveInHierarchy());
    Shop().HandleCloseButton();
    Step(60);
    ASSERT_TRUE(Shop().IsClosedOrClosing());
    EXPECT_FALSE(peek->ActiveInHierarchy()) << "no button is left over the level once the shop is closed";
    OpenShop();
    // No frame is stepped after reopening, so the button has to be back as part of the showing.
    EXPECT_TRUE(peek->ActiveInHierarchy());
}

TEST_F(PowerUpPopupsTest, ClosingTheShopTellsTheManagerOnce) {
    OpenShop();
    Step(30);
    Shop().HandleCloseButton();
    Step(30);
    // Hiding a shop that is already closed must not run the callback a second time.
    Shop().Hide();
    EXPECT_EQ(Closed, 1);
}

TEST_F(PowerUpPopupsTest, TheInfoPopupFollowsItsTargetAndHidesAfterItsCloseAnimation) {
    engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({300, 400, 0});
    IPowerUpInfoPopup* popup = PowerUpPopupSource::Info();
    ASSERT_NE(popup, nullptr);
    popup->ShowInfo(Offers[0].get(), &target->GetTransform());
    Step(20);
    auto& info = *dynamic_cast<PowerUpInfoPopup*>(popup);
    EXPECT_TRUE(info.IsInfoShown());
    target->GetTransform().SetPosition({500, 600, 0});
    Step();
    // One frame after the target has moved, the popup stands on it exactly, without easing towards
    // it.
    EXPECT_EQ(info.GetTransform().Position().x, 500);
    popup->PlayCloseAnimation();
    Step(30);
    EXPECT_FALSE(info.IsInfoShown());
    popup->ShowInfo(Offers[0].get(), &target->GetTransform());
    Step(5);
    // The target disappears while the popup is still following it. The popup has to notice and
    // hide within a few frames, without a warning or an error.
    engine::Destroy(target);
    Step(3);
    EXPECT_FALSE(info.IsInfoShown());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PowerUpPopupsTest, ARewardCardOfLegendaryRarityShowsTheMythicFlameAndAMythicCardDoesNot) {
    // A small card with just the two parts this test reads. The widget's private references are
    // filled by object name, one of them narrowed to the Image component.
    engine::Templates::Register("Tests/RewardCard", {
        {"name", "Card"},
        {"components", {{{"type", "RectTransform"}},
                        {{"type", "PowerUpRewardWidget"},
                         {"fields", {{"_mythicFlame", {{"ref", "Flame"}}},
                                     {"_rarityGlow", {{"ref", "Glow"}, {"component", "Image"}}}}}}}},
        {"children", {{{"name", "Flame"}, {"components", {{{"type", "RectTransform"}}}}},
                      {{"name", "Glow"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}});
    engine::Ref<engine::SceneObject> card = engine::Instantiate(*engine::Templates::Load("Tests/RewardCard"));
    auto& widget = *card->GetComponent<PowerUpRewardWidget>();
    engine::SceneObject* flame = widget.MythicFlame();
    ASSERT_NE(flame, nullptr);
    struct Case {
        RarityType rarity;
        bool flame;
    };
    // The same widget is initialised again for every case. Starting with the one that turns the
    // flame on means the next has to turn it off again.
    for (const Case& c : {Case{RarityType::Legendary, true}, Case{RarityType::Mythic, false}, Case{RarityType::Epic, false}}) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        auto entry = Entry(PowerUpType::BaseUpgrade, "", {{0.2f, 25}}, false, c.rarity);
        // No level is passed, since the card needs just the rarity and the power-up is not
        // applied.
        auto powerUp = PowerUpFactory::CreatePowerUp(entry, 1, nullptr);
        widget.Init(powerUp.get());
        EXPECT_EQ(flame->ActiveSelf(), c.flame);
        // The glow keeps the same transparency whatever the rarity.
        EXPECT_NEAR(widget.RarityGlow()->GetColor().a, 0.3f, 1e-4);
    }
}

}  // namespace
}  // namespace game
