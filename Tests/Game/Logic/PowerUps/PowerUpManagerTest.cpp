/*
 * Drives the power-up manager through bus events as the shop screen would and checks the wallet,
 * the level and the popup. Opening the shop makes the manager build offers and hand them to the
 * fake popup as Shop.Args; tests take offers from there and publish purchases, rerolls and
 * closings. Soft-currency purchases take effect within the publish call, while video ones pass
 * through the advertising service and need steps before their answer counts. The table and the
 * level are set before Init, and a test that changes a constant runs Deinit and Init again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Platform/FakePublisherSdk.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/Events/EventRequestShowPopup.h"
#include "Source/Game/Events/EventViewRewardClaimEffect.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/PowerUps/PowerUpEvents.h"
#include "Source/Game/Logic/PowerUps/PowerUpManager.h"
#include "Source/Game/Logic/Rewards/CurrencyRewardEntity.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Game/Logic/PowerUps/PowerUpFixture.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using AdAnswer = engine::FakePublisherSdk::AdAnswer;
using game::CurrencyType;
using game::PowerUpType;
using zktest::Entry;

// The manager over a table of its own, with the wallet, the advertising service over a scriptable SDK, a
// fake level and a fake shop popup.
class PowerUpManagerTest : public zktest::EngineTest {
protected:
    PowerUpManagerTest() {
        // Installed before the services boot, so that AdsService starts with the fake SDK already
        // in place.
        engine::PublisherSdk::Install(Sdk);
        zktest::BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::CurrencySystem),
                                     ZK_SERVICE(game::AdsService)});
        // The order matters: the test of a zero limit reaches the reroll limit as Constants[3].
        Economy.Constants = {{"PowerUpCostLowBound", "0.3"},
                             {"PowerUpSkipSCCompensation", "10"},
                             {"PowerUpRerollSCPrice", "20"},
                             {"PowerUpRerollSCLimit", "2"}};
        // Tests name these entries by index, and one they append becomes entry 5. At a balance of
        // 100 the low bound is 0.3 * 100 = 30, so the first-level costs fall into fixed slots: 10
        // or 15 in the cheap one, 40 or 35 in the middle one, and 150 alone in the dear one.
        // Changing a cost can move an entry to another slot and upset tests that rely on Offer(0)
        // or Offer(2).
        Economy.PowerUps = {
            Entry(PowerUpType::BaseUpgrade, "", {{0.5f, 10}, {0.7f, 20}}),
            Entry(PowerUpType::UnitUpgrade, "Melee", {{0.1f, 40}, {0.2f, 60}}),
            Entry(PowerUpType::ActivationZone, "", {{1, 150}, {2, 300}}),
            Entry(PowerUpType::NewBuilding, "Sawmill", {{1, 15}}, false),
            Entry(PowerUpType::UnitUpgrade, "Ranged", {{0.1f, 35}}),
        };
        game::PowerUpPopupSource::SetShop([this]() -> game::IPowerUpShopPopup* { return &Shop; });
        Manager.SetEconomy(&Economy);
        Manager.SetLevelState(Level);
        Manager.Init();
        SetBalance(100);
    }

    void TearDown() override {
        // Deinit comes before the base teardown, so the manager is shut down while the fixture's
        // level, popup and table are all still alive.
        Manager.Deinit();
        EngineTest::TearDown();
    }

    static game::CurrencySystem& Wallet() { return *game::ServiceLocator::Get<game::CurrencySystem>(); }
    static void SetBalance(int32_t value) { Wallet().SetCurrencyUntracked(CurrencyType::Soft, value); }
    static int64_t Balance() { return Wallet().GetCurrency(CurrencyType::Soft); }

    void OpenShop() { game::ViewEventBus::Publish(game::EventRequestShowPopup(game::PopupType::PowerUpShopPopup)); }

    // Needs an opened shop, since Shop.Args is filled by the manager. A reroll replaces the
    // offers, so the same index may then give another power-up. An index past the last offer
    // throws.
    game::PowerUp& Offer(size_t i) { return *Shop.Args->PowerUps.at(i); }
    // The first offer of that kind.
    game::PowerUp* OfferOf(PowerUpType type) {
        for (auto& offer : Shop.Args->PowerUps) {
            if (offer->PowerUpType() == type) {
                return offer.Get();
            }
        }
        // Null means the shop has no such offer; a caller that dereferences the result must first
        // make sure that the kind is on show.
        return nullptr;
    }

    // Publishes what a tap on a card would. With useAd false the outcome can be checked on return;
    // with useAd true the test has to step until the video has answered.
    static void Buy(game::PowerUp& powerUp, bool useAd) {
        game::EventRequestPurchasePowerUp request;
        request.PowerUp = &powerUp;
        request.UseAd = useAd;
        game::ViewEventBus::Publish(request);
    }

    // Counts exact matches, so the argument in the recorded text has to agree as well as the
    // call's name.
    size_t SdkCalls(const std::string& call) const {
        return static_cast<size_t>(std::count(Sdk->Calls.begin(), Sdk->Calls.end(), call));
    }

    // Shared with the installed SDK, so a test can script the next answer and read the recorded
    // calls while the services use the same object.
    std::shared_ptr<engine::FakePublisherSdk> Sdk = std::make_shared<engine::FakePublisherSdk>();
    std::shared_ptr<zktest::FakePowerUpLevel> Level = std::make_shared<zktest::FakePowerUpLevel>();
    zktest::FakeShopPopup Shop;
    game::GameEconomy Economy;
    // Declared last and therefore destroyed first, before the economy it was given by pointer and
    // the shop that the popup accessor returns.
    game::PowerUpManager Manager;
};

TEST_F(PowerUpManagerTest, OpeningTheShopShowsThreeOffersWithTheConstantsAndTheirAffordability) {
    OpenShop();
    ASSERT_EQ(Shop.Shows, 1);
    ASSERT_EQ(Shop.Args->PowerUps.size(), 3u);
    EXPECT_EQ(Shop.Args->SkipRewardAmount, 10);
    EXPECT_EQ(Shop.Args->ScRerollCost, 20);
    EXPECT_EQ(Shop.Args->ScRerollCount, 0);
    EXPECT_TRUE(Shop.Args->IsScRerollAvailable.Value());
    EXPECT_FALSE(Shop.Args->IsPurchaseMade.Value());
    for (size_t i = 0; i < 3; ++i) {
        // A cost equal to the balance counts as affordable.
        EXPECT_EQ(Offer(i).IsEnoughCurrency.Value(), Offer(i).PurchaseCost() <= 100) << i;
    }
    // The dear slot is never affordable; a change of the balance is followed at once.
    EXPECT_FALSE(Offer(2).IsEnoughCurrency.Value());
    SetBalance(100000);
    EXPECT_TRUE(Offer(2).IsEnoughCurrency.Value());
}

TEST_F(PowerUpManagerTest, AShopOfFewerRowsThanSlotsOffersWhatThereIs) {
    // The manager was given the table by pointer, so cutting it after Init still changes the next
    // shop. Two entries are left for three slots.
    Economy.PowerUps.resize(2);
    OpenShop();
    ASSERT_EQ(Shop.Shows, 1);
    EXPECT_EQ(Shop.Args->PowerUps.size(), 2u);
    EXPECT_TRUE(Logs().Contains("GetPowerUps. Reroll pool size less than max power ups, getting full pool"));
}

TEST_F(PowerUpManagerTest, BuyingForSoftCurrencyPaysAppliesAndMarksTheCardOrDoesNothingWhenShort) {
    OpenShop();
    game::PowerUp& cheap = Offer(0);
    // Read before the purchase. The cheap slot costs 10 or 15, so the balance ends at 90 or 85.
    const int32_t cost = cheap.PurchaseCost();
    Buy(cheap, false);
    EXPECT_EQ(Balance(), 100 - cost);
    EXPECT_TRUE(Shop.Args->IsPurchaseMade.Value());
    EXPECT_EQ(Shop.Purchased, (std::vector<const game::PowerUp*>{&cheap}));
    EXPECT_EQ(Level->Calls.size(), 1u);

    game::PowerUp& dear = Offer(2);
    // The dear offer costs 150, more than what is left, so the balance, the card marks and the
    // level calls must all stay as the first purchase left them.
    Buy(dear, false);
    EXPECT_EQ(Balance(), 100 - cost);
    EXPECT_EQ(Shop.Purchased.size(), 1u);
    EXPECT_EQ(Level->Calls.size(), 1u);
}

TEST_F(PowerUpManagerTest, BuyingByVideoAppliesOnlyWhenTheVideoRewards) {
    struct Case {
        AdAnswer answer;
        bool applied;
    };
    for (const Case& c : {Case{AdAnswer::Succeed, true}, Case{AdAnswer::Fail, false}, Case{AdAnswer::Cancel, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Sdk->RewardedAnswer = c.answer;
        OpenShop();
        // The level is shared by all the cases, so calls left from the rewarded one would spoil
        // the counts of the next.
        Level->Calls.clear();
        Buy(Offer(2), true);
        Step(10);
        EXPECT_EQ(Balance(), 100) << "a video costs no currency";
        EXPECT_EQ(Shop.Args->IsPurchaseMade.Value(), c.applied);
        EXPECT_EQ(Level->Calls.size(), c.applied ? 1u : 0u);
        Shop.Close();
        // Closing after a failed or cancelled video pays the skip compensation of 10, so the
        // balance stands at 110 and must be set back for the next case.
        SetBalance(100);
    }
}

TEST_F(PowerUpManagerTest, TwoQuickTapsOnAVideoBuyStartOneVideoAndApplyTheOfferOnce) {
    OpenShop();
    game::PowerUp& offer = Offer(2);
    Buy(offer, true);
    // This tap comes while the first video is still pending, and the third one after the offer was
    // applied. Neither may start a video or apply the offer again.
    Buy(offer, true);
    Step(10);
    Buy(offer, true);
    Step(10);
    EXPECT_EQ(SdkCalls("ShowRewarded(ad_rewarded_powerup_costly)"), 1u);
    EXPECT_EQ(Level->Calls.size(), 1u);
    EXPECT_EQ(Shop.Purchased.size(), 1u);
}

TEST_F(PowerUpManagerTest, ClosingPaysTheCompensationExactlyOnceAndOnlyWithoutAPurchase) {
    struct Case {
        const char* name;
        int purchase;  // 0 none, 1 soft currency, 2 video
        int64_t paid;
    };
    const std::vector<Case> cases = {{"none", 0, 10}, {"soft", 1, 0}, {"video", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(100);
        int closed = 0;
        int effects = 0;
        // Both handlers capture this iteration's counters by reference, so they have to be
        // unsubscribed before the iteration ends.
        auto closedToken = game::ViewEventBus::Subscribe([&](const game::EventPowerUpShopClosed&) { ++closed; });
        auto effectToken = game::ViewEventBus::Subscribe([&](const game::EventViewRewardClaimEffect& e) {
            auto* currency = dynamic_cast<game::CurrencyRewardEntity*>(e.RewardDataEntity.get());
            // A failed ASSERT here leaves only the handler, not the test; it keeps the next line
            // from using a null pointer.
            ASSERT_NE(currency, nullptr);
            EXPECT_EQ(currency->Amount(), 10);
            ++effects;
        });
        OpenShop();
        int64_t spent = 0;
        if (c.purchase == 1) {
            // The price is read before the purchase, because the final balance is checked against
            // it: 100 - 10 or 100 - 15, with no compensation on top.
            spent = Offer(0).PurchaseCost();
            Buy(Offer(0), false);
        } else if (c.purchase == 2) {
            Buy(Offer(2), true);
            Step(10);
        }
        Shop.Close();
        // The second close must add nothing: with no purchase the balance ends at 100 + 10 = 110,
        // not 120, and the closed event has come once.
        Shop.Close();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(effects, c.paid > 0 ? 1 : 0);
        EXPECT_EQ(Balance(), 100 - spent + c.paid);
        game::ViewEventBus::Unsubscribe(closedToken);
        game::ViewEventBus::Unsubscribe(effectToken);
    }
}

TEST_F(PowerUpManagerTest, SoftCurrencyRerollsPayAndStopAtTheLimitWhileVideoRerollsGoOn) {
    // Enough for far more than two rerolls at 20 each, so it is the limit and not the wallet that
    // refuses the third: 1000 - 20 - 20 = 960.
    SetBalance(1000);
    OpenShop();
    auto reroll = [](bool sc) {
        game::EventRequestRerollPowerUps request;
        request.IsScReroll = sc;
        game::ViewEventBus::Publish(request);
    };
    reroll(true);
    EXPECT_EQ(Balance(), 980);
    EXPECT_EQ(Shop.Args->ScRerollCount, 1);
    EXPECT_TRUE(Shop.Args->IsScRerollAvailable.Value());
    reroll(true);
    EXPECT_EQ(Shop.Args->ScRerollCount, 2);
    EXPECT_FALSE(Shop.Args->IsScRerollAvailable.Value());
    reroll(true);
    EXPECT_EQ(Balance(), 960) << "no third paid reroll";
    EXPECT_EQ(Shop.Layouts, 2);
    // A video reroll neither costs currency nor heeds the paid limit, so a third layout follows
    // once the video has answered.
    reroll(false);
    Step(10);
    EXPECT_EQ(Shop.Layouts, 3);
    EXPECT_EQ(Balance(), 960);
}

TEST_F(PowerUpManagerTest, ARerollLimitOfZeroNeverOffersPaidRerolls) {
    // The new limit is put in before Deinit and Init, so that the manager starts afresh with a
    // limit of 0. Even the first paid reroll is then unavailable, although the balance of 100
    // would cover it.
    Economy.Constants[3].value = "0";
    Manager.Deinit();
    Manager.Init();
    OpenShop();
    EXPECT_FALSE(Shop.Args->IsScRerollAvailable.Value());
}

TEST_F(PowerUpManagerTest, ARerollNeverOffersTheSameRowsAgainWhileThePoolAllowsIt) {
    // Makes the pool six rows, one for each entry. Three are on show, and leaving them out keeps
    // exactly three others, just enough to fill the slots without a repeat.
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "Other", {{0.1f, 5}}));
    OpenShop();
    // Holds the addresses of table rows, so the check is on the identity of a row and not on equal
    // values. The table must not grow after this point, or the addresses could dangle.
    std::vector<const game::PowerUpLevelEconomy*> before;
    for (auto& offer : Shop.Args->PowerUps) {
        before.push_back(offer->LevelEconomy());
    }
    game::EventRequestRerollPowerUps request;
    request.IsScReroll = true;
    game::ViewEventBus::Publish(request);
    ASSERT_EQ(Shop.Args->PowerUps.size(), 3u);
    for (auto& offer : Shop.Args->PowerUps) {
        EXPECT_EQ(std::count(before.begin(), before.end(), offer->LevelEconomy()), 0);
    }
}

TEST_F(PowerUpManagerTest, GateUpgradesBoughtInTwoShopsMultiplyTheHealthByEachLevel) {
    auto gate = [this]() -> game::PowerUp& { return *OfferOf(PowerUpType::BaseUpgrade); };
    // Keeps the gate upgrade alone, and two more entries make three rows for three slots. The gate
    // is then on offer in each shop whatever the random draw, which the lambda above relies on
    // when it dereferences the result.
    Economy.PowerUps.resize(1);
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "a", {{0.1f, 11}}));
    Economy.PowerUps.push_back(Entry(PowerUpType::UnitUpgrade, "b", {{0.1f, 12}}));
    OpenShop();
    Buy(gate(), false);
    EXPECT_FLOAT_EQ(Level->Gate, 150.0f);
    Shop.Close();
    OpenShop();
    Buy(gate(), false);
    // Each level multiplies what is there: 100 * 1.5 = 150, then 150 * 1.7 = 255. Adding the two
    // bonuses first would give 220.
    EXPECT_FLOAT_EQ(Level->Gate, 255.0f);
    ASSERT_EQ(Manager.GetActivePowerUps().size(), 1u);
    // The second purchase raises the one active gate upgrade to level 2 instead of adding a second
    // entry.
    EXPECT_EQ(Manager.GetActivePowerUps()[0]->Level(), 2);
}

TEST_F(PowerUpManagerTest, AGateUpgradeOnALevelWithBaseHpZeroIsATableErrorAndChangesNothing) {
    Level->Hp = 0;
    // ApplyPowerUp is called directly, so neither the shop nor the wallet takes part.
    Manager.ApplyPowerUp(game::PowerUpFactory::CreatePowerUp(Economy.PowerUps[0], 1, Level.get()));
    EXPECT_FLOAT_EQ(Level->Gate, 100.0f);
    EXPECT_TRUE(Logs().Contains("The level's BaseHp is 0; the gate upgrade changes nothing"));
}

TEST_F(PowerUpManagerTest, EachKindAppliesThroughTheLevelAndANewBuildingNeverBecomesActive) {
    Economy.PowerUps.push_back(Entry(PowerUpType::BuildingUpgrade, "Well", {{2, 10}}));
    struct Case {
        size_t entry;
        std::string call;
        size_t active;
    };
    // The manager is not reset between cases, so the active counts run on: 1, 2, 3, then still 3
    // after both Sawmill cards, then 4. Entry 5 is the Well appended above.
    const std::vector<Case> cases = {
        {1, "stat Attack 0.1 melee", 1},
        {4, "stat Attack 0.1 ranged", 2},
        {2, "zone 1", 3},
        {3, "card Sawmill", 3},
        {3, "card Sawmill", 3},
        {5, "building Well 2", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Level->Calls.clear();
        Manager.ApplyPowerUp(game::PowerUpFactory::CreatePowerUp(Economy.PowerUps[c.entry], 1, Level.get()));
        EXPECT_EQ(Level->Calls, (std::vector<std::string>{c.call}));
        EXPECT_EQ(Manager.GetActivePowerUps().size(), c.active);
    }
}

TEST_F(PowerUpManagerTest, ResumeRebuildsTheListWithoutMultiplyingTheGateOrRefillingBuildings) {
    Economy.PowerUps.push_back(Entry(PowerUpType::BuildingUpgrade, "Well", {{2, 10}}));
    // Of the seven records three leave no active power-up: the new building, "Gone", which the
    // table lacks, and "Ranged" at level 9, where the table has one level. The zone is saved
    // without a parameter and still matches the entry whose parameter is empty.
    const std::vector<game::LevelPowerUpModel> saved = {
        {PowerUpType::BaseUpgrade, std::string(), 2},  {PowerUpType::UnitUpgrade, std::string("Melee"), 1},
        {PowerUpType::ActivationZone, std::nullopt, 2}, {PowerUpType::BuildingUpgrade, std::string("Well"), 1},
        {PowerUpType::NewBuilding, std::string("Sawmill"), 1}, {PowerUpType::UnitUpgrade, std::string("Gone"), 1},
        {PowerUpType::UnitUpgrade, std::string("Ranged"), 9},
    };
    Manager.CreatePowerUps(saved);
    EXPECT_FLOAT_EQ(Level->Gate, 100.0f);
    // The saved gate and zone make no call on the level; the stat bonus is applied again, and the
    // building goes through a restore call instead of the usual upgrade call.
    EXPECT_EQ(Level->Calls, (std::vector<std::string>{"stat Attack 0.1 melee", "restore building Well 2"}));
    const auto active = Manager.GetActivePowerUps();
    ASSERT_EQ(active.size(), 4u);
    EXPECT_EQ(active[0]->PowerUpType(), PowerUpType::BaseUpgrade);
    EXPECT_EQ(active[0]->Level(), 2);
    // The list keeps the saved order, so index 2 is the activation zone.
    EXPECT_EQ(active[2]->Level(), 2);
    EXPECT_TRUE(Logs().Contains("A saved power-up names no power-up of the table"));
    EXPECT_TRUE(Logs().Contains("A saved power-up has a level its table lacks"));
}

TEST_F(PowerUpManagerTest, AWavePresetFillsTheSlotsButNotAReroll) {
    game::LevelWaveEconomy wave;
    // The Sawmill stands here twice on purpose: a preset may fill two slots with the same entry,
    // which a random draw without a preset does not do.
    wave.PowerUpPreSetup = {{PowerUpType::NewBuilding, "Sawmill"},
                            {PowerUpType::NewBuilding, "Sawmill"},
                            {PowerUpType::ActivationZone, ""}};
    game::Get::LevelViewVars().WaveEconomy = &wave;
    OpenShop();
    EXPECT_EQ(Offer(0).PowerUpType(), PowerUpType::NewBuilding);
    EXPECT_EQ(Offer(1).PowerUpType(), PowerUpType::NewBuilding);
    EXPECT_EQ(Offer(2).PowerUpType(), PowerUpType::ActivationZone);
    game::EventRequestRerollPowerUps request;
    request.IsScReroll = true;
    game::ViewEventBus::Publish(request);
    EXPECT_EQ(Shop.Args->PowerUps.size(), 3u);
    // The global view variables hold the address of the local wave, so it has to be cleared before
    // the wave goes out of scope.
    game::Get::LevelViewVars().WaveEconomy = nullptr;
}

TEST_F(PowerUpManagerTest, ARequestForAnOfferThatARerollReplacedBuysNothing) {
    SetBalance(1000);
    OpenShop();
    // Keeps a reference to an offer of the first layout, which the reroll below takes out of the
    // shop.
    game::LogicRef<game::PowerUp> old = Shop.Args->PowerUps[0];
    game::EventRequestRerollPowerUps request;
    request.IsScReroll = true;
    game::ViewEventBus::Publish(request);
    game::EventRequestPurchasePowerUp buy;
    buy.PowerUp = old;
    game::ViewEventBus::Publish(buy);
    // Only the reroll was paid: 1000 - 20 = 980.
    EXPECT_EQ(Balance(), 980);
    EXPECT_TRUE(Level->Calls.empty());
}

}  // namespace

namespace {

TEST_F(PowerUpManagerTest, AVideoStillPlayingWhenTheLevelEndsGrantsNothing) {
    OpenShop();
    Buy(Offer(2), true);
    // The level ends between the request and the video's answer; the steps after it give the
    // answer time to arrive at a manager that is no longer running.
    Manager.Deinit();
    Step(10);
    EXPECT_TRUE(Level->Calls.empty());
    // Pairs with the Deinit that TearDown runs after the test.
    Manager.Init();
}

}  // namespace
