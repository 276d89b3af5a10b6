#include <gtest/gtest.h>

#include <memory>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventVerticalSwipeOnCard.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"
#include "Source/Game/UI/Buildings/BuildingUIWidget.h"
#include "Source/Game/UI/Pointer/UISwipeDetector.h"
#include "Tests/Support/BuildingWorld.h"

namespace {

using engine::Vector3;
using game::BuildingType;
using game::ResourceType;

// Level 1 on Level_Basic as the player sees it: the level's start cards and resources, a swiped card, the
// building dragged onto a free cell of the zone and dropped, then half a minute of play.
class BuildingLevelTest : public zktest::BuildingWorldTest {
protected:
    BuildingLevelTest() {
        SpawnCamera();
        Step();
        Drag().ActiveDrag(true);
        const game::LevelEconomy& level = game::Get::LevelsEconomy().Levels.at(0);
        for (const auto& start : level.StartResources) {
            Resources().ModifyResource(*game::EnumFromName<ResourceType>(start.P1), start.Amount);
        }
        Buildings().CreateBuildingCards(level.StartBuildings);
        // The preparation phase's answer to a swipe: the placement starts on the ground below the card.
        game::ViewEventBus::Subscribe([](const game::EventVerticalSwipeOnCard& e) {
            Vector3 ground;
            game::DragManager::GetWorldPointOnPlane(engine::Input::MousePosition(), ground);
            Buildings().StartPlacementFromCard(e.CardOrigin, ground);
        });
    }

    // The overlay bound to the origin, among the views handed out.
    static game::BuildingUIWidget* OverlayOf(const game::BuildingViewOrigin& origin) {
        for (const auto& [index, view] : game::ViewGenerator::ActiveViews()) {
            auto* widget = dynamic_cast<game::BuildingUIWidget*>(view.Get());
            if (widget && widget->Origin() == &origin) {
                return widget;
            }
        }
        return nullptr;
    }

    static Vector3 ScreenOf(Vector3 world) { return engine::Camera::Main()->WorldToScreenPoint(world); }
};

TEST_F(BuildingLevelTest, ASwipedCardBuildsOnAFreeZoneCellProducesAndEndsAtCapacity) {
    std::shared_ptr<game::BuildingCardOrigin> well = Level().BuildingCards.Value()->front();
    ASSERT_EQ(well->Type, BuildingType::Well);
    ASSERT_TRUE(well->IsEnoughForBuild.Value());
    const int32_t wood = Resources().GetResource(ResourceType::Wood);
    const int32_t water = Resources().GetResource(ResourceType::Water);
    const int32_t cards = well->Count.Value();

    // Press on the card near the bottom of the screen and swipe it up (the pointer rests there a frame first,
    // as a real one would, so the press itself drags nothing).
    engine::Input::FeedMousePosition({540, 100});
    Step();
    engine::Input::FeedMouseButton(0, true);
    Step();
    auto* card = game::ViewGenerator::GetOrCreateItemView<game::BuildingCardWidget>(game::PrefabPath::UI_BuildingCardWidget);
    ASSERT_NE(card, nullptr);
    card->Init(well, nullptr);
    card->GetSceneObject().GetComponent<game::UISwipeDetector>()->OnVerticalSwipe.Invoke(engine::Vector2{0, 1});
    game::Building* building = Level().DraggedBuilding.Get();
    ASSERT_NE(building, nullptr);
    game::BuildingView* view = building->CurrentView();
    ASSERT_NE(view, nullptr);

    // Drag onto cell (0, 0), inside the zone, and let go.
    const Vector3 cell = CellAt(0, 0).CurrentView->GetTransform().Position();
    engine::Input::FeedMousePosition(ScreenOf(cell).XY());
    Step(20);
    engine::Input::FeedMouseButton(0, false);
    Step();

    EXPECT_EQ(Resources().GetResource(ResourceType::Wood), wood - 2) << "paid";
    EXPECT_TRUE(CellAt(0, 0).ViewOrigin->HasBuilding.Value()) << "cell taken";
    ASSERT_EQ(Level().BuildingsOnLevel.size(), 1u);
    EXPECT_EQ(Level().BuildingsOnLevel.front().Get(), building);
    EXPECT_EQ(well->Count.Value(), cards - 1);
    EXPECT_EQ(card->CountText()->Text, "X" + std::to_string(cards - 1));
    EXPECT_FALSE(card->DraggedOverlay()->ActiveSelf()) << "the card is no longer dragged";
    EXPECT_TRUE(building->ViewOrigin().IsWorking.Value());
    EXPECT_EQ(building->ViewOrigin().Capacity.Value(), 12);
    game::BuildingUIWidget* overlay = OverlayOf(building->ViewOrigin());
    ASSERT_NE(overlay, nullptr) << "overlay shown";
    EXPECT_EQ(overlay->Target(), &view->GetTransform());

    // 12 water at 2 every 3 s: the well is empty after 18 s and ends.
    App().RunFor(9.05);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), water + 6);
    EXPECT_EQ(building->ViewOrigin().Capacity.Value(), 6);
    App().RunFor(30.0 - 9.05);
    EXPECT_EQ(Resources().GetResource(ResourceType::Water), water + 12);
    EXPECT_TRUE(Level().BuildingsOnLevel.empty());
    EXPECT_EQ(Buildings().OwnedCount(), 0u) << "its owner let it go";
    EXPECT_FALSE(CellAt(0, 0).ViewOrigin->HasBuilding.Value());
    EXPECT_FALSE(view->IsActive()) << "its view is back in the pool";
    EXPECT_EQ(game::ViewGenerator::FindActiveView(view->Index()), nullptr);
    EXPECT_FALSE(overlay->IsActive()) << "and so is its overlay";
}

}  // namespace
