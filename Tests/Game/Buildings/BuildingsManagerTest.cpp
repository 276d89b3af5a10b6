/*
 * Checks the manager that keeps a level's building cards and buildings: granting and spending
 * cards, costs, type levels, the production tick, tooltips, and restoring a saved level. It also
 * follows the views as buildings enter and leave the activation zone. Tests call the manager or
 * publish events on the view bus, then compare the level's shared variables and the events they
 * collected. The card list and the cards announce changes separately: the list when a card is
 * added or removed, a card when its own count, level or affordability changes.
 */
#include "Source/Game/Buildings/BuildingsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Buildings/EventBuildingUpgraded.h"
#include "Source/Game/Buildings/EventPointerDownOnBuildingCard.h"
#include "Source/Game/Events/EventShowCurrencyInfoTooltip.h"
#include "Source/Game/Events/EventShowResourceInfoTooltip.h"
#include "Source/Game/Input/EventMissClick.h"
#include "Source/Storage/LevelModel.h"
#include "Tests/Support/BuildingWorld.h"

namespace {

using engine::LogLevel;
using game::BuildingCardOrigin;
using game::BuildingType;
using game::ResourceType;
using testing::ElementsAre;

class BuildingsManagerTest : public zktest::BuildingWorldTest {
protected:
    BuildingsManagerTest() {
        // Counts announcements of the list as a whole. A change to a card's own count does not
        // arrive here, and the tests rely on that difference.
        Level().BuildingCards.AddListener([this](const auto&) { ++ListChanges; });
    }

    static const game::LevelViewVars::BuildingCardList& Cards() { return *Level().BuildingCards.Value(); }
    // Writes the cards in list order with a space after each, such as "Wellx2 Sawmillx1 ", so one
    // comparison covers order, types and counts.
    static std::string CardText() {
        std::string text;
        for (const auto& card : Cards()) {
            text += game::EnumToName(card->Type) + "x" + std::to_string(card->Count.Value()) + " ";
        }
        return text;
    }

    static game::Building& Place(BuildingType type, int x, int y) { return zktest::PlaceBuilding(type, x, y); }

    int ListChanges = 0;
};

TEST_F(BuildingsManagerTest, StartEntriesOfOneTypeGiveSeparateCardsAndAGrantRaisesTheFirst) {
    // Three entries are announced once, as a batch. The second Well entry is not merged into the
    // first.
    Buildings().CreateBuildingCards({{BuildingType::Well, 2}, {BuildingType::Sawmill, 1}, {BuildingType::Well, 1}});
    EXPECT_EQ(CardText(), "Wellx2 Sawmillx1 Wellx1 ");
    EXPECT_EQ(ListChanges, 1);
    // A grant looks for a card of the type and raises the first one found, here from 2 to 3. A
    // type without a card gets a new one at the end, and an unknown name is logged and leaves the
    // list as it was.
    Buildings().AddNewBuildingCard("Well");
    EXPECT_EQ(CardText(), "Wellx3 Sawmillx1 Wellx1 ");
    EXPECT_EQ(ListChanges, 1) << "the list itself did not change";
    Buildings().AddNewBuildingCard("Bank");
    EXPECT_EQ(CardText(), "Wellx3 Sawmillx1 Wellx1 Bankx1 ");
    EXPECT_EQ(ListChanges, 2);
    Buildings().AddNewBuildingCard("Castle");
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Cannot parse building type from string: Castle"));
    EXPECT_EQ(Cards().size(), 4u);
}

TEST_F(BuildingsManagerTest, APlacementLowersTheFirstCardOfItsTypeAndRemovesItAtZero) {
    Buildings().CreateBuildingCards({{BuildingType::Well, 1}, {BuildingType::Well, 2}});
    // A copy of the shared pointer keeps the card identifiable after the first one is removed and
    // the positions shift.
    const std::shared_ptr<BuildingCardOrigin> second = Cards().at(1);
    // Creating the cards was already counted, so the counter starts again before the placements.
    ListChanges = 0;
    Place(BuildingType::Well, 0, 0);
    EXPECT_EQ(CardText(), "Wellx2 ");
    EXPECT_EQ(ListChanges, 1) << "the removal is announced though the list object stays the same";
    EXPECT_EQ(Cards().front(), second);
    // This card goes from 2 to 1 and stays in the list, so there is no further announcement.
    Place(BuildingType::Well, 1, 0);
    EXPECT_EQ(CardText(), "Wellx1 ");
    EXPECT_EQ(ListChanges, 1);
}

TEST_F(BuildingsManagerTest, CardsAreAffordableExactlyWhileEveryCostIsCovered) {
    Buildings().CreateBuildingCards({{BuildingType::IronMine, 1}});  // 4 water, 4 wood
    const auto& mine = *Cards().front();
    ASSERT_EQ(mine.CostData.Count(), 2u);
    EXPECT_EQ(mine.CostData.begin()->first, ResourceType::Water);
    EXPECT_EQ(mine.CostData.At(ResourceType::Water), 4);
    EXPECT_EQ(mine.CostData.At(ResourceType::Wood), 4);
    EXPECT_FALSE(mine.IsEnoughForBuild.Value());
    // One of the two costs is covered, which is not enough.
    Resources().ModifyResource(ResourceType::Water, 4);
    EXPECT_FALSE(mine.IsEnoughForBuild.Value());
    Resources().ModifyResource(ResourceType::Wood, 4);
    EXPECT_TRUE(mine.IsEnoughForBuild.Value());
    // The flag follows losses as well as gains: 3 wood no longer covers the cost of 4.
    Resources().ModifyResource(ResourceType::Wood, -1);
    EXPECT_FALSE(mine.IsEnoughForBuild.Value());
}

TEST_F(BuildingsManagerTest, UpgradingATypeRaisesItsCardsAndRefillsItsBuildings) {
    Buildings().CreateBuildingCards({{BuildingType::Well, 3}, {BuildingType::Sawmill, 1}});
    game::Building& well = Place(BuildingType::Well, 0, 0);
    game::Building& mill = Place(BuildingType::Sawmill, 1, 0);
    // As if 11 of the level 1 capacity of 12 had been used. The upgrade must replace both values,
    // because the remaining capacity and the produced amount together describe the same stock.
    well.ViewOrigin().Capacity.SetValue(1);
    well.Model().Produced = 11;
    std::vector<game::Building*> upgraded;
    game::ViewEventBus::Subscribe([&](const game::EventBuildingUpgraded& e) { upgraded.push_back(e.Building.Get()); });

    Buildings().SetBuildingLevel(BuildingType::Well, 2);

    // The event is sent for the Well alone; the Sawmill keeps its level.
    EXPECT_THAT(upgraded, ElementsAre(&well));
    EXPECT_EQ(well.ViewOrigin().Capacity.Value(), 18);
    EXPECT_EQ(well.Model().Produced, 0) << "a restored well is made with what it has left: all of it";
    EXPECT_EQ(mill.Model().Level, 1);
    const auto& card = *Cards().front();
    EXPECT_EQ(card.LevelToSpawn.Value(), 2);
    // The card shows the price at the new level: 3 wood instead of 2.
    EXPECT_EQ(card.CostData.At(ResourceType::Wood), 3);
    EXPECT_EQ(Buildings().GetBuildingLevel(BuildingType::Well), 2);
    // The text still gives the level 1 yield after the upgrade.
    EXPECT_EQ(well.ViewOrigin().ProductionDescription, "2 <sprite=0>   in   3.0 sec") << "the texts stay";
}

TEST_F(BuildingsManagerTest, RestoringATypesLevelRaisesItsCardsButLeavesItsBuildingsAsTheyWere) {
    Buildings().CreateBuildingCards({{BuildingType::Well, 2}});
    game::Building& well = Place(BuildingType::Well, 0, 0);
    well.ViewOrigin().Capacity.SetValue(3);
    int upgrades = 0;
    game::ViewEventBus::Subscribe([&](const game::EventBuildingUpgraded&) { ++upgrades; });

    // Sets the type's level and the cards' costs as SetBuildingLevel does, but leaves placed
    // buildings alone and sends no upgrade event. Using SetBuildingLevel here would refill the
    // capacity of 3 left in this Well.
    Buildings().RestoreBuildingLevel(BuildingType::Well, 2);

    EXPECT_EQ(Cards().front()->LevelToSpawn.Value(), 2);
    EXPECT_EQ(Cards().front()->CostData.At(ResourceType::Wood), 3);
    EXPECT_EQ(Buildings().GetBuildingLevel(BuildingType::Well), 2);
    EXPECT_EQ(well.Model().Level, 1);
    EXPECT_EQ(well.ViewOrigin().Capacity.Value(), 3) << "nothing is refilled";
    EXPECT_EQ(upgrades, 0);
}

TEST_F(BuildingsManagerTest, TooltipsComeForClicksCardsAndResourceWidgetsAndGoOnAMissClick) {
    std::vector<std::string> shown;
    // An event without data means that the tooltip is hidden.
    game::ViewEventBus::Subscribe([&](const game::EventActivateBuildingTooltip& e) {
        shown.push_back(e.Data ? e.Data->Icon + " | " + e.Data->ProduceText : "hidden");
    });
    game::EventPointerDownOnBuildingCard press;
    press.Type = BuildingType::Sawmill;
    game::ViewEventBus::Publish(press);
    game::EventShowResourceInfoTooltip iron;
    iron.ResourceType = ResourceType::Iron;
    game::ViewEventBus::Publish(iron);
    // The resource type is left at its default, for which no tooltip is shown, so this event adds
    // nothing to the list.
    game::EventShowResourceInfoTooltip none;
    game::ViewEventBus::Publish(none);
    game::EventShowCurrencyInfoTooltip soft;
    game::ViewEventBus::Publish(soft);
    // Hard currency has no tooltip either, unlike the default soft one, which brings up the Bank.
    // Six events therefore give four entries.
    game::EventShowCurrencyInfoTooltip hard;
    hard.CurrencyType = game::CurrencyType::Hard;
    game::ViewEventBus::Publish(hard);
    game::ViewEventBus::Publish(game::EventMissClick{});
    EXPECT_THAT(shown, ElementsAre("Sprites/Icons/Buildings/Sawmill | Cuts wood <sprite=5>",
                                   "Sprites/Icons/Buildings/IronMine | Digs iron <sprite=6>",
                                   "Sprites/Icons/Buildings/Bank | Mints coins <sprite=2>", "hidden"));
}

TEST_F(BuildingsManagerTest, TheTickWalksLastToFirstAndSurvivesBuildingsEndingInIt) {
    std::vector<game::Building*> wells;
    for (int x = 0; x < 3; ++x) {
        wells.push_back(&Place(BuildingType::Well, x % 2, x / 2));  // (0,0) (1,0) (0,1): all in the zone
        // A Well makes 2 water per cycle, so a capacity of 2 ends it in its first one.
        wells.back()->ViewOrigin().Capacity.SetValue(2);
    }
    // Three seconds is one full Well cycle, so all three buildings leave the list during the same
    // walk over it. If a removal made the walk skip a neighbour, a Well would remain and the water
    // would fall short of 3 x 2 = 6.
    Buildings().OnDeltaTime(3.0f);
    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 6);
    EXPECT_EQ(Buildings().OwnedCount(), 0u);
}

TEST_F(BuildingsManagerTest, NoProductionOutsidePreparationAndBattleOrWhileTheTutorialHoldsIt) {
    Place(BuildingType::Well, 0, 0);
    // Each delta in this test is a whole Well cycle, so if either blocked tick counted, water
    // would appear. The stage blocks the first tick; the tutorial flag blocks the second, in a
    // stage that otherwise allows production.
    Level().CurrentSubStage.SetValue(game::SubStageName::PowerUpShop);
    Buildings().OnDeltaTime(3.0f);
    Level().CurrentSubStage.SetValue(game::SubStageName::Battle);
    game::Get::TutorialVars().IsProductionEnabled.SetValue(false);
    Buildings().OnDeltaTime(3.0f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 0);
    game::Get::TutorialVars().IsProductionEnabled.SetValue(true);
    Buildings().OnDeltaTime(3.0f);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), 2);
}

TEST_F(BuildingsManagerTest, AResumedLevelRestoresItsBuildingsOnTheirCellsAndItsCards) {
    game::LevelModel model;
    auto saved = std::make_shared<game::BuildingModel>();
    saved->Type = BuildingType::Well;
    saved->Level = 1;
    saved->Index = {4, 5};
    saved->Produced = 8;
    // The same saved building twice: the first takes the cell, so the second finds it occupied, is
    // logged and skipped, and sends no constructed event.
    model.Buildings = {saved, saved};  // the second would stack on the same cell
    model.BuildingCards.Set(BuildingType::Sawmill, 2);
    std::vector<game::Building*> constructed;
    game::ViewEventBus::Subscribe(
        [&](const game::EventBuildingConstructed& e) { constructed.push_back(e.Building.Get()); });

    Buildings().ResumeFromLevelModel(model);

    // Stops the test here if nothing was restored, since front() below needs an element.
    ASSERT_EQ(constructed.size(), 1u);
    game::Building& well = *constructed.front();
    // The saved Well had made 8 of its 12, so 4 are left.
    EXPECT_EQ(well.ViewOrigin().Capacity.Value(), 4);
    EXPECT_EQ(well.CurrentCell(), &CellAt(4, 5));
    EXPECT_FALSE(well.ViewOrigin().IsWorking.Value()) << "the zone is at (0, 0)";
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "A saved Well stands on no free cell (4, 5)"));
    EXPECT_EQ(CardText(), "Sawmillx2 ");
}

TEST_F(BuildingsManagerTest, AViewOutsideTheZoneIsDesaturatedOverItsTileAndRestoredInside) {
    game::Building& outside = Place(BuildingType::Well, 5, 5);
    game::Building& inside = Place(BuildingType::Well, 0, 0);
    game::BuildingView& out = *outside.CurrentView();
    game::BuildingView& in = *inside.CurrentView();
    // Reads the value from the view's own material; a shared one would give both views the same
    // saturation.
    auto saturation = [](const game::BuildingView& view) {
        return view.SpriteRenderers().front()->GetMaterial().GetFloat(game::BuildingView::SaturationProperty);
    };
    EXPECT_EQ(saturation(out), 0.5f);
    EXPECT_EQ(saturation(in), 1.0f) << "each view has its own material";
    EXPECT_TRUE(out.BackTileObject()->ActiveSelf());
    EXPECT_FALSE(in.BackTileObject()->ActiveSelf());
    EXPECT_FALSE(out.GetAnimator()->GetBool("IsWorking"));
    EXPECT_TRUE(in.GetAnimator()->GetBool("IsWorking"));

    // This level-wide switch stops the animation of a building that goes on working.
    Level().IsBuildingsWorkAnimated.SetValue(false);
    EXPECT_FALSE(in.GetAnimator()->GetBool("IsWorking"));
    Level().IsBuildingsWorkAnimated.SetValue(true);

    // Changing the cell's flag is enough: the building standing on it follows, and its view
    // updates the saturation, the tile and the animation.
    CellAt(5, 5).ViewOrigin->InActivationZone.SetValue(true);
    EXPECT_EQ(saturation(out), 1.0f);
    EXPECT_FALSE(out.BackTileObject()->ActiveSelf());
    EXPECT_TRUE(out.GetAnimator()->GetBool("IsWorking"));

    outside.Destroy();
    EXPECT_FALSE(out.IsActive());
    // Both changes come after the release. A view still listening would drop to a saturation of
    // 0.5 when its former cell leaves the zone, and would carry that look into its next use from
    // the pool.
    Level().IsBuildingsWorkAnimated.SetValue(false);
    CellAt(5, 5).ViewOrigin->InActivationZone.SetValue(false);
    EXPECT_EQ(saturation(out), 1.0f) << "a released view no longer follows anything";
}

TEST_F(BuildingsManagerTest, TheShippedTableNamesEveryBuildingTypeWithPlayableRows) {
    game::GameEconomy& economy = game::Get::GameEconomy();
    // Walks the enum's own name table, so a new building type fails here until it has an economy
    // record, an icon and a view.
    for (const auto& [type, name] : game::EnumNames<BuildingType>::Entries) {
        const game::BuildingEconomy* record = game::FindBuildingEconomy(economy.Buildings, type);
        ASSERT_NE(record, nullptr) << name;
        ASSERT_FALSE(record->Levels.empty()) << name;
        for (const auto& row : record->Levels) {
            EXPECT_GT(row.ProdTime, 0.0f) << name;
            // A negative capacity means unlimited and a positive one is a limit, but a building
            // with 0 would have nothing to produce.
            EXPECT_NE(row.Capacity, 0) << name;
            EXPECT_FALSE(Buildings().GetCostDataForBuilding(type, row.Level).Empty()) << name;
        }
        EXPECT_NE(record->GetProductionIcon(), "<sprite=-1>") << name;
        EXPECT_FALSE(game::BuildingViewOrigin::IconOf(type).empty()) << name;
        EXPECT_NE(game::BuildingsManager::CreateBuildingView(type), nullptr) << name;
    }
    // Returns the number of problems found while resolving the names in the table.
    EXPECT_EQ(game::ResolveBuildingNames(economy.Buildings), 0);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

}  // namespace
