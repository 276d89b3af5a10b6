/*
 * Exercises dragging a building from a card onto the grid: which cells accept it, how the dragged
 * view looks on the way, and what a drop pays, changes or undoes. The usual path is to create a
 * card, credit wood, start a placement from the card, move the view's transform and then call the
 * drag handler directly, without real input. The handler finds the cell from the view's transform,
 * so the transform has to be moved before the call. Wood has to be credited before the placement
 * starts, because an unaffordable card yields no building. Results are read from the card, the
 * cell, the resource system and the level's building list.
 */
#include "Source/Game/Buildings/BuildingDragHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Buildings/EventActivateNotEnoughResourcesTooltip.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Buildings/EventClickOnBuilding.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Tests/Support/BuildingWorld.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using game::BuildingCardOrigin;
using game::BuildingType;
using game::ResourceType;
using testing::ElementsAre;

class BuildingPlacementTest : public zktest::BuildingWorldTest {
protected:
    // New entries go to the end of the list even when the type already has a card, so the last
    // element is the card made by this call.
    std::shared_ptr<BuildingCardOrigin> Card(BuildingType type, int32_t count = 1) {
        Buildings().CreateBuildingCards({{type, count}});
        return Level().BuildingCards.Value()->back();
    }

    // Index 1 relies on the order in which the manager registers its handlers. If that order
    // changes, the reference cast throws std::bad_cast and at() throws on a missing index, so the
    // tests fail at once instead of driving another handler.
    game::BuildingDragHandler& Handler() {
        return dynamic_cast<game::BuildingDragHandler&>(*Level().ItemDragHandlerManager->Handlers().at(1));
    }

    // What the preparation phase does on a swipe, without the drag itself.
    game::BuildingView& StartFrom(const std::shared_ptr<BuildingCardOrigin>& card, Vector3 at = {}) {
        // The result is null when the card has no count left or is not marked affordable, so
        // callers credit resources first or set the card's flag themselves.
        game::Building* building = Buildings().StartPlacementFromCard(card, at);
        EXPECT_NE(building, nullptr);
        return *building->CurrentView();
    }

    // Reads the first sprite renderer only.
    static float Alpha(const game::BuildingView& view) {
        return view.SpriteRenderers().front()->Color.a;
    }
    static Vector3 CellPosition(int x, int y) {
        return CellAt(x, y).CurrentView->GetTransform().Position();
    }
};

// Wood is the amount credited before the check; the three flags each break one other condition.
struct PlaceCase {
    const char* Name;
    int Wood;
    bool Occupied;
    bool Outside;
    bool NoCard;
    bool Expected;
};

class CanPlaceTest : public BuildingPlacementTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(CanPlaceTest, ABuildingNeedsAFreeCellACardAndItsWholeCost) {
    auto card = Card(BuildingType::Well);  // costs 2 wood
    Resources().ModifyResource(ResourceType::Wood, GetParam().Wood);
    if (GetParam().Occupied) {
        CellAt(2, 2).ViewOrigin->HasBuilding.SetValue(true);
    }
    // A null cell is how the handler sees a position outside the grid.
    game::Cell* cell = GetParam().Outside ? nullptr : &CellAt(2, 2);
    EXPECT_EQ(Handler().CanPlaceBuilding(cell, GetParam().NoCard ? nullptr : card.get()), GetParam().Expected);
}

// The Well costs 2 wood, so the rows with 2 and 1 mark both sides of the limit. The last three
// rows have 5 wood, which leaves their own flag as the sole reason for refusal.
INSTANTIATE_TEST_SUITE_P(Cases, CanPlaceTest,
                         testing::Values(PlaceCase{"FreeAndAffordable", 2, false, false, false, true},
                                         PlaceCase{"OneWoodShort", 1, false, false, false, false},
                                         PlaceCase{"Occupied", 5, true, false, false, false},
                                         PlaceCase{"OutsideTheGrid", 5, false, true, false, false},
                                         PlaceCase{"NoCard", 5, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuildingPlacementTest, ATutorialPlacementTakesOnlyItsCardOnItsCell) {
    auto tutorialCard = Card(BuildingType::Well);
    // Same type as the tutorial card on purpose: the rule compares the card object, so an equal
    // type is not enough.
    auto other = Card(BuildingType::Well);
    Resources().ModifyResource(ResourceType::Wood, 10);
    game::TutorialCommonVars& tutorial = game::Get::TutorialVars();
    tutorial.TutorialCardOrigin = tutorialCard;
    tutorial.TutorialCell = &CellAt(1, 1);
    // Right card on the wrong cell, then the wrong card on the right cell, then both right. With
    // 10 wood and free cells, the tutorial rule alone decides the first two.
    EXPECT_FALSE(Handler().CanPlaceBuilding(&CellAt(2, 2), tutorialCard.get()));
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "Wrong building placement for tutorial"));
    EXPECT_FALSE(Handler().CanPlaceBuilding(&CellAt(1, 1), other.get()));
    EXPECT_TRUE(Handler().CanPlaceBuilding(&CellAt(1, 1), tutorialCard.get()));
}

TEST_F(BuildingPlacementTest, TheGhostIsHalfSeenOverAFreeCellAndUnseenElsewhere) {
    auto card = Card(BuildingType::Well, 2);
    Resources().ModifyResource(ResourceType::Wood, 10);
    game::BuildingView& view = StartFrom(card);
    EXPECT_EQ(Alpha(view), 0.0f) << "made fully transparent";
    // The flag alone makes the cell count as occupied; no building has to stand there.
    CellAt(4, 4).ViewOrigin->HasBuilding.SetValue(true);

    struct Step {
        Vector3 Where;
        float Alpha;
    };
    // The first position is off the cell's centre by 0.3 and -0.2 and must still resolve to (3,
    // 3). The last one returns to a free cell after two refusals, which proves that the view
    // becomes visible again.
    const Step steps[] = {{CellPosition(3, 3) + Vector3{0.3f, 0, -0.2f}, 0.5f},
                          {CellPosition(4, 4), 0.0f},
                          {Vector3{40, 0, 40}, 0.0f},
                          {CellPosition(0, 0), 0.5f}};
    for (const Step& step : steps) {
        view.GetTransform().SetPosition(step.Where);
        Handler().OnDragged(&view, step.Where);
        EXPECT_EQ(Alpha(view), step.Alpha);
    }
    EXPECT_TRUE(zktest::NearVector(view.GetTransform().Position(), CellPosition(0, 0), 1e-5f)) << "sits exactly on the cell";
}

TEST_F(BuildingPlacementTest, ThePivotQueryStartsFromAnEmptyListEveryMove) {
    auto card = Card(BuildingType::Well);
    Resources().ModifyResource(ResourceType::Wood, 2);
    game::BuildingView& view = StartFrom(card);
    // Fifty moves sweep x from 0 to 6 along row 2 and wrap around, so cells are also visited
    // again. A list that kept old hits would hold far more than one entry after the final move.
    for (int move = 0; move < 50; ++move) {
        view.GetTransform().SetPosition(CellPosition(move % 7, 2));
        // The position argument stays at zero while the transform moves, so the cell found below
        // can come only from the transform.
        Handler().OnDragged(&view, {});
    }
    view.GetTransform().SetPosition(CellPosition(5, 6));
    Handler().OnDragged(&view, {});
    ASSERT_EQ(Handler().CurrentCells().size(), 1u) << "the list does not grow with every move";
    EXPECT_EQ(Handler().CurrentCells().front().Get(), &CellAt(5, 6));
}

TEST_F(BuildingPlacementTest, APlacementIsAnnouncedBeforeItsCostIsPaidAndTakesTheCell) {
    auto card = Card(BuildingType::Well, 2);
    Resources().ModifyResource(ResourceType::Wood, 5);
    std::vector<std::string> story;
    // Recording the wood inside the listener captures the order of steps: 5 means that the cost of
    // 2 is not yet taken when the event goes out, and 3 is left after the drop.
    game::ViewEventBus::Subscribe([&](const game::EventBuildingConstructed&) {
        story.push_back("constructed, wood " + std::to_string(Resources().GetResource(ResourceType::Wood)));
    });
    game::BuildingView& view = StartFrom(card);
    EXPECT_TRUE(card->IsBeingDragged.Value());
    view.GetTransform().SetPosition(CellPosition(1, 0));
    Handler().OnDragEnded(&view);

    EXPECT_THAT(story, ElementsAre("constructed, wood 5"));
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 3);
    EXPECT_TRUE(CellAt(1, 0).ViewOrigin->HasBuilding.Value());
    // Has to be an assertion that stops the test, since front() on an empty list is undefined
    // behaviour.
    ASSERT_EQ(Level().BuildingsOnLevel.size(), 1u);
    game::Building& building = *Level().BuildingsOnLevel.front();
    EXPECT_EQ(building.CurrentCell(), &CellAt(1, 0));
    EXPECT_EQ(building.Model().Index, game::Vector2IntData(1, 0));
    EXPECT_TRUE(building.ViewOrigin().IsWorking.Value()) << "the zone covers (1, 0)";
    EXPECT_EQ(Alpha(view), 1.0f);
    // The view is reparented under the cell's view.
    EXPECT_EQ(view.GetTransform().GetParent(), &CellAt(1, 0).CurrentView->GetTransform());
    EXPECT_EQ(card->Count.Value(), 1);
    EXPECT_FALSE(card->IsBeingDragged.Value());
    // Once placed, the building cannot be picked up again.
    EXPECT_FALSE(view.CanDrag);
}

TEST_F(BuildingPlacementTest, AThrownAwayBuildingCostsNothingAndGoesBackToThePool) {
    auto card = Card(BuildingType::Well);
    Resources().ModifyResource(ResourceType::Wood, 1);  // one short
    // Without this the placement would not start at all, since 1 wood does not cover the cost of
    // 2.
    card->IsEnoughForBuild.SetValue(true);             // as if affordable when the drag began
    game::BuildingView& view = StartFrom(card);
    view.GetTransform().SetPosition(CellPosition(2, 2));
    // The cell is free and the card exists, so the refusal comes from the wood actually held,
    // checked again at the drop, and not from the flag forced on above.
    Handler().OnDragEnded(&view);
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 1);
    EXPECT_FALSE(CellAt(2, 2).ViewOrigin->HasBuilding.Value());
    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    EXPECT_FALSE(Level().DraggedBuilding);
    EXPECT_EQ(Buildings().OwnedCount(), 0u);
    EXPECT_FALSE(view.IsActive()) << "released to its pool";
    // The count drops only with a successful placement, so a cancelled drag has nothing to give
    // back.
    EXPECT_EQ(card->Count.Value(), 1);
}

TEST_F(BuildingPlacementTest, TheSwipedCardIsTheOnePlacedFrom) {
    auto first = Card(BuildingType::Well, 1);
    auto second = Card(BuildingType::Well, 3);
    Resources().ModifyResource(ResourceType::Wood, 10);
    // Both cards are Wells, so a lookup by type would find the first one. The placement must
    // remember the card it was started from: the second goes from 3 to 2 and the first stays at 1.
    game::BuildingView& view = StartFrom(second);
    view.GetTransform().SetPosition(CellPosition(0, 0));
    Handler().OnDragEnded(&view);
    EXPECT_EQ(first->Count.Value(), 1);
    EXPECT_EQ(second->Count.Value(), 2);
}

TEST_F(BuildingPlacementTest, AClickInDestroyModeRemovesTheBuildingWithoutRefundAndFreesItsCell) {
    auto card = Card(BuildingType::Well, 2);
    Resources().ModifyResource(ResourceType::Wood, 5);
    game::BuildingView& view = StartFrom(card);
    view.GetTransform().SetPosition(CellPosition(0, 0));
    Handler().OnDragEnded(&view);
    std::vector<bool> tooltips;
    game::ViewEventBus::Subscribe(
        [&](const game::EventActivateBuildingTooltip& e) { tooltips.push_back(e.Data.has_value()); });

    // The same view is clicked twice. The tooltip is checked between the clicks, while destroy
    // mode is still off.
    view.ProcessClick();
    EXPECT_THAT(tooltips, ElementsAre(true)) << "without destroy mode a click shows the tooltip";
    Level().IsDestroyBuildingModeActivated.SetValue(true);
    view.ProcessClick();

    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    EXPECT_FALSE(CellAt(0, 0).ViewOrigin->HasBuilding.Value());
    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), 3) << "no refund";
    EXPECT_EQ(Buildings().OwnedCount(), 0u);
    EXPECT_FALSE(view.IsActive());
    // One of the two cards is left and 3 wood covers the cost of 2, so the answer depends on the
    // cell having been freed.
    EXPECT_TRUE(Handler().CanPlaceBuilding(&CellAt(0, 0), card.get())) << "the cell takes a new building";
}

TEST_F(BuildingPlacementTest, ASpentOrUnaffordableCardStartsNoPlacement) {
    auto card = Card(BuildingType::Well, 1);
    int notEnough = 0;
    // The flag adds 0 or 1, so events that hide the tooltip are not counted.
    game::ViewEventBus::Subscribe([&](const game::EventActivateNotEnoughResourcesTooltip& e) { notEnough += e.IsActive; });
    EXPECT_EQ(Buildings().StartPlacementFromCard(card, {}), nullptr) << "no wood";
    Resources().ModifyResource(ResourceType::Wood, 5);
    // Now the wood suffices and the count is what fails. Both refusals raise the same tooltip
    // event, hence two in total.
    card->Count.SetValue(0);
    EXPECT_EQ(Buildings().StartPlacementFromCard(card, {}), nullptr);
    EXPECT_EQ(notEnough, 2);
    EXPECT_FALSE(Level().DraggedBuilding);
}

}  // namespace
