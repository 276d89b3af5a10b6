// The power-up manager with the shipped shop popup: a shop opened, bought from and left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/Game/UI/Popups/Level/LevelOutcomePopups.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/PowerUps/PowerUpShopPopup.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace game {
namespace {

using zktest::Entry;

// Joins the real power-up manager, currency system and shop popup over a fake level and a fake
// SDK. A test asks for the shop by event, presses its buttons and then checks the balance, the
// level and the number of closings, so the whole path from button to payment is covered.
class PowerUpShopFlowTest : public zktest::EngineTest {
protected:
    PowerUpShopFlowTest() {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        engine::PublisherSdk::Install(std::make_shared<engine::FakePublisherSdk>());
        // The fake SDK is installed before the services boot, so the ads service starts with the
        // fake in place. The wallet used below comes from this boot.
        zktest::BootServices(App(), {ZK_SERVICE(ProgressService), ZK_SERVICE(CurrencySystem), ZK_SERVICE(AdsService)});
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        Step();
        // The balances in the tests follow from these: 10 paid for leaving without a purchase, 20
        // for a reroll, and one paid reroll allowed per shop.
        Economy.Constants = {{"PowerUpCostLowBound", "0.3"},
                             {"PowerUpSkipSCCompensation", "10"},
                             {"PowerUpRerollSCPrice", "20"},
                             {"PowerUpRerollSCLimit", "1"}};
        // Three entries for three cards, so the BaseUpgrade a test looks for is sure to be among
        // them, though not at a known place.
        Economy.PowerUps = {
            Entry(PowerUpType::BaseUpgrade, "", {{0.5f, 10}}, true, RarityType::Rare),
            Entry(PowerUpType::UnitUpgrade, "Melee", {{0.1f, 40}}),
            Entry(PowerUpType::ActivationZone, "", {{1, 150}}),
        };
        // The economy and the level have to be given before Init. The economy is passed by
        // address, so entries a test adds afterwards are still seen by the manager.
        Manager.SetEconomy(&Economy);
        Manager.SetLevelState(Level);
        Manager.Init();
        // Every balance checked below starts from this 100.
        Wallet().SetCurrencyUntracked(CurrencyType::Soft, 100);
        ViewEventBus::Subscribe([this](const EventPowerUpShopClosed&) { ++Closed; });
    }

    void TearDown() override {
        // The manager is shut down first, while the services and the scene it works with still
        // exist.
        Manager.Deinit();
        EngineTest::TearDown();
    }

    static CurrencySystem& Wallet() { return *ServiceLocator::Get<CurrencySystem>(); }
    static PowerUpShopPopup& Shop() {
        return *PopupManager::Instance()->GetPopupByType<PowerUpShopPopup>(PopupType::PowerUpShopPopup);
    }

    // Declared before the manager that holds its address, so it is destroyed after it.
    GameEconomy Economy;
    std::shared_ptr<zktest::FakePowerUpLevel> Level = std::make_shared<zktest::FakePowerUpLevel>();
    PowerUpManager Manager;
    int Closed = 0;
    engine::Ref<engine::SceneObject> _root;
};

TEST_F(PowerUpShopFlowTest, ACardBoughtInTheShopIsPaidAppliedAndShownBoughtAndLeavingPaysNoCompensation) {
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::PowerUpShopPopup));
    Step(40);
    ASSERT_TRUE(Shop().IsShowed());
    const auto cards = Shop().Cards();
    ASSERT_EQ(cards.size(), 3u);
    // The order of the cards is not fixed, so the card is found by the type of its power-up.
    PowerUpShopWidget* gate = nullptr;
    for (PowerUpShopWidget* card : cards) {
        if (card->GetPowerUp()->PowerUpType() == PowerUpType::BaseUpgrade) {
            gate = card;
        }
    }
    ASSERT_NE(gate, nullptr);
    gate->GetPurchaseButton()->OnClick.Invoke();
    Step(30);
    // The price of 10 is taken from 100.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Soft), 90);
    EXPECT_FLOAT_EQ(Level->Gate, 150.0f);
    EXPECT_TRUE(gate->PurchasedState()->ActiveSelf());
    // Buying forfeits the reward for skipping, so its line goes away.
    EXPECT_FALSE(Shop().SkipRewardHolder()->ActiveSelf());
    Shop().HandleCloseButton();
    Step(40);
    EXPECT_FALSE(Shop().IsShowed());
    EXPECT_EQ(Closed, 1);
    // Still 90 after leaving. The compensation of 10 would have brought the balance back to 100.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Soft), 90);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(PowerUpShopFlowTest, APaidRerollLaysOutNewCardsAndHidesItsButtonAtTheLimitAndLeavingEmptyHandedPays) {
    // With three more entries there are six, so a reroll can replace all three cards. They are
    // added before the shop is opened.
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "Other", {{0.1f, 5}}));
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "More", {{0.1f, 6}}));
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "Last", {{0.1f, 300}}));
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::PowerUpShopPopup));
    Step(40);
    const PowerUp* before = Shop().Cards()[0]->GetPowerUp();
    ASSERT_TRUE(Shop().ScRerollButton()->GetSceneObject().ActiveSelf());
    Shop().ScRerollButton()->OnClick.Invoke();
    Step(40);
    // The reroll price of 20 is taken from 100.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Soft), 80);
    ASSERT_EQ(Shop().Cards().size(), 3u);
    EXPECT_NE(Shop().Cards()[0]->GetPowerUp(), before);
    // One paid reroll is the limit, so the button goes after the first.
    EXPECT_FALSE(Shop().ScRerollButton()->GetSceneObject().ActiveSelf());
    Shop().HandleCloseButton();
    Step(40);
    EXPECT_FALSE(Shop().IsShowed());
    EXPECT_EQ(Closed, 1);
    // Nothing was bought, so leaving pays the compensation: 80 + 10 = 90. The reroll price is not
    // given back.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Soft), 90);
}

TEST_F(PowerUpShopFlowTest, ThePausePopupListsTheBoughtPowerUpsWithTheirButtons) {
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::PowerUpShopPopup));
    Step(40);
    for (PowerUpShopWidget* card : Shop().Cards()) {
        if (card->GetPowerUp()->PowerUpType() == PowerUpType::BaseUpgrade) {
            card->GetPurchaseButton()->OnClick.Invoke();
        }
    }
    Shop().HandleCloseButton();
    Step(40);
    // Asserted before the pause popup opens, so a wrong button count there points at the popup and
    // not at the purchase.
    ASSERT_EQ(Manager.GetActivePowerUps().size(), 1u);
    ViewEventBus::Publish(EventRequestShowPopup(PopupType::LevelPausePopup));
    Step(30);
    auto* pause = PopupManager::Instance()->GetPopupByType<LevelPausePopup>(PopupType::LevelPausePopup);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsShowed());
    // One button for the one active power-up.
    EXPECT_EQ(pause->ButtonCount(), 1u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    pause->Hide();
    Step(30);
}

}  // namespace
}  // namespace game
