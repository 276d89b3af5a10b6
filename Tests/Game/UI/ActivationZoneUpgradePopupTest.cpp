/*
 * Drives the shipped zone upgrade popup through its real manager, with three tiers built in the
 * test. The fixture loads the interface, marks the first tier bought and locks the third; Show
 * passes all three to the popup, which is expected to list only those not bought. While open, the
 * popup holds a time blocker, which Paused looks for. Tests change the tiers' observable flags
 * directly, and step frames to let animations finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneUpgradeOrigin.h"
#include "Source/Game/Logic/ActivationZone/EventRequestTryUpgradeZone.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/PowerUps/ActivationZoneUpgradePopup.h"
#include "Source/Game/UI/Buttons/ExtendedButton.h"
#include "Tests/Support/BuildingTables.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

// The shipped interface root with three zone tiers, the first bought.
class ActivationZoneUpgradePopupTest : public zktest::EngineTest {
protected:
    ActivationZoneUpgradePopupTest() {
        // Has to come before the template is loaded, which is looked up under this root.
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        Step();
        for (int32_t tier = 1; tier <= 3; ++tier) {
            ActivationZoneEconomy economy;
            economy.Tier = tier;
            // Prices grow with the tier: tier 2 costs 10 Water and 20 Soft. The two entries are
            // why a row is expected to have two price labels.
            economy.Price = {zktest::CostEntry(BuildingProductionType::Resource, "Water", 5 * tier),
                             zktest::CostEntry(BuildingProductionType::Currency, "Soft", 10 * tier)};
            Tiers.push_back(std::make_unique<ActivationZoneUpgradeOrigin>(economy));
        }
        // Leaves tiers 2 and 3 to be listed, with tier 2 open and tier 3 locked.
        Tiers[0]->IsPurchased.SetValue(true);
        Tiers[2]->IsLock.SetValue(true);
    }

    ActivationZoneUpgradePopup& Popup() {
        return *PopupManager::Instance()->GetPopupByType<ActivationZoneUpgradePopup>(PopupType::ActivationZoneUpgradePopup);
    }

    // Looks for this popup's own blocker id, so a pause caused by something else does not count.
    static bool Paused() {
        const auto& blockers = Get::LevelViewVars().TimeBlockers();
        return std::find(blockers.begin(), blockers.end(), ActivationZoneUpgradePopup::BlockerId) != blockers.end();
    }

    void Show() {
        // Passes references only; the origins stay owned by Tiers.
        std::vector<LogicRef<ActivationZoneUpgradeOrigin>> list;
        for (const auto& tier : Tiers) {
            list.emplace_back(tier.get());
        }
        PopupManager::Instance()->ShowPopup(PopupType::ActivationZoneUpgradePopup, list);
        // Half a second at 60 frames a second, to let the popup open before a test looks at it.
        Step(30);
    }

    // Must stay alive while the popup is in use, since its rows refer to these objects.
    ActivationZoneManager::UpgradeOriginList Tiers;
    engine::Ref<engine::SceneObject> _root;
};

TEST_F(ActivationZoneUpgradePopupTest, ItListsTheTiersNotBoughtWithTheirPricesAndLocksAndPausesTheLevel) {
    Show();
    const auto rows = Popup().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Origin(), Tiers[1].get());
    EXPECT_FALSE(rows[0]->LockState()->ActiveSelf());
    EXPECT_TRUE(rows[1]->LockState()->ActiveSelf());
    EXPECT_EQ(rows[0]->PriceLabelCount(), 2u);
    EXPECT_TRUE(Paused());
    Popup().Hide();
    Step(30);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ActivationZoneUpgradePopupTest, TheBuyButtonAsksOnlyWhileTheTierIsAffordable) {
    int requests = 0;
    ViewEventBus::Subscribe([&](const EventRequestTryUpgradeZone& e) {
        // The event must carry the same origin object that the row shows, not an equal copy.
        EXPECT_EQ(e.Origin.Get(), Tiers[1].get());
        ++requests;
    });
    Show();
    auto* row = Popup().Rows()[0];
    // The affordable flag has not been set yet, so this click must publish no request.
    row->BuyButton()->OnClick.Invoke();
    EXPECT_EQ(requests, 0);
    // Set while the popup is already open: the existing row has to react without being shown
    // again.
    Tiers[1]->IsEnoughResources.SetValue(true);
    row->BuyButton()->OnClick.Invoke();
    EXPECT_EQ(requests, 1);
}

TEST_F(ActivationZoneUpgradePopupTest, BuyingTheLastTiersRemovesARowASecondLaterAndThenClosesThePopup) {
    Show();
    // No tier is marked bought here, so the row disappears because of the animation alone. It is
    // still there after 30 frames and gone after 65, which places the removal around one second.
    Popup().PlayBuyAnimation();
    Step(30);
    EXPECT_EQ(Popup().Rows().size(), 2u);
    Step(35);
    EXPECT_EQ(Popup().Rows().size(), 1u);
    EXPECT_TRUE(Popup().IsShowed());
    Popup().PlayBuyAnimation();
    Step(65);
    EXPECT_TRUE(Popup().Rows().empty());
    // The popup closes by itself once its last row is gone, but not in the same moment, so it gets
    // another half second.
    Step(30);
    EXPECT_FALSE(Popup().IsShowed());
    EXPECT_FALSE(Paused());
}

TEST_F(ActivationZoneUpgradePopupTest, WithEveryTierBoughtTheListIsEmptyAndTheLevelStaysPausedUntilItCloses) {
    for (const auto& tier : Tiers) {
        tier->IsPurchased.SetValue(true);
    }
    Show();
    EXPECT_TRUE(Popup().Rows().empty());
    // An empty list does not close the popup on opening; in the test above, closing followed the
    // removal of the last row.
    EXPECT_TRUE(Popup().IsShowed());
    EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace game
