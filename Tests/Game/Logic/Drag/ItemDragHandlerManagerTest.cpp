/*
 * Checks how drag handlers are chosen for an item and what they do from the start of its drag to
 * the end. No pointer takes part in the drags themselves: a test publishes EventDragStarted for an
 * item, then invokes the item's own OnDragged and OnDragEnded, to which the chosen handler has
 * attached itself. Results are read from the current handler, the item's position and the events
 * recorded from the view bus. The start must come first, because the handler listens to the item
 * only during its drag.
 */
#include "Source/Game/Logic/Drag/ItemDragHandlerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Physics/Layers.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/Drag/ActivationZoneDragHandler.h"
#include "Source/Game/Logic/Drag/DragOrigin.h"
#include "Source/Game/Logic/Drag/EventActivationZoneDragState.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Tests/Support/BuildingWorld.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::Vector3;
using game::DragState;
using testing::ElementsAre;

class ItemDragHandlerManagerTest : public zktest::BuildingWorldTest {
protected:
    // Records the zone's drag states and the calls to the avatar callbacks. The callbacks are
    // bound through a static function, so they are set without reaching for the handler instance.
    ItemDragHandlerManagerTest() {
        game::ViewEventBus::Subscribe(
            [this](const game::EventActivationZoneDragState& e) { States.push_back(e.State); });
        game::ActivationZoneDragHandler::BindAvatar(
            {[this](bool drag) { AvatarDrag.push_back(drag); }, [this](Vector3) { ++LookAts; }});
    }

    static game::ItemDragHandlerManager& Handlers() { return *Level().ItemDragHandlerManager; }

    // Stands in for the start of a real drag: the handlers learn the item from the origin carried
    // by the event, so the origin must hold the item before the event is published.
    void StartDragOf(game::DraggableItemView& item) {
        auto origin = std::make_shared<game::DragOrigin>();
        origin->DraggableItemView = &item;
        game::EventDragStarted e;
        e.Origin = origin;
        game::ViewEventBus::Publish(e);
    }

    std::vector<DragState> States;
    std::vector<bool> AvatarDrag;
    int LookAts = 0;
};

TEST_F(ItemDragHandlerManagerTest, TheZoneHandlerKeepsTheZoneInsideTheGridAndSnapsItWhenLetGo) {
    game::ActivationZoneView& zone = *Zone().View();
    StartDragOf(zone);
    ASSERT_NE(Handlers().CurrentHandler(), nullptr);
    // The zone is taken by the first handler in the list; the building test expects the second, so
    // the order of the list matters to both.
    EXPECT_EQ(Handlers().CurrentHandler(), Handlers().Handlers().front().get());

    // A position far beyond the grid, so that the handler has to pull the zone back when the drag
    // notice arrives.
    zone.GetTransform().SetPosition({40, 0, 40});
    zone.OnDragged.Invoke(&zone, Vector3{40, 0, 40});
    EXPECT_LE(zone.GetTransform().Position().x, Grid().MaxPositionWorld().x) << "clamped inside the grid";
    const auto covered = Zone().CurrentCells();
    ASSERT_FALSE(covered.empty());
    EXPECT_EQ(covered.front()->ViewOrigin->Index.y > 3, true) << "the covered cells followed the zone";

    zone.OnDragEnded.Invoke(&zone);
    EXPECT_EQ(Handlers().CurrentHandler(), nullptr);
    // One start, one drag notice and one end give exactly three states; a repeated or missing one
    // fails the match.
    EXPECT_THAT(States, ElementsAre(DragState::Start, DragState::Dragging, DragState::End));
    EXPECT_THAT(AvatarDrag, ElementsAre(true, false));
    EXPECT_EQ(LookAts, 1);

    // Invoked after the end on purpose: a handler still attached would add a fourth state.
    zone.OnDragged.Invoke(&zone, Vector3{});
    EXPECT_EQ(States.size(), 3u) << "the item's listeners are gone after its drag";
}

TEST_F(ItemDragHandlerManagerTest, AnItemNoHandlerTakesStartsNothing) {
    auto object = engine::SceneObject::Create("Other");
    // A plain draggable item, neither a zone nor a building, so neither of the two handlers
    // accepts it and no listener is added to it.
    auto& item = object->AddComponent<game::DraggableItemView>();
    StartDragOf(item);
    EXPECT_EQ(Handlers().CurrentHandler(), nullptr);
    EXPECT_FALSE(item.OnDragged.HasListeners());
    EXPECT_EQ(Handlers().Handlers().size(), 2u);
    // The handlers already exist at this point; a second Init must not add them again, or the list
    // would grow to four.
    Handlers().Init();
    EXPECT_EQ(Handlers().Handlers().size(), 2u) << "filled once";
}



TEST_F(ItemDragHandlerManagerTest, AZoneDragBegunOverTheInterfaceDoesNothing) {
    auto canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto button = engine::SceneObject::CreateWithRect("Button", &*canvas);
    // The cast to a reference throws if the transform is not a RectTransform, so a wrong setup
    // fails here at once.
    auto& rect = dynamic_cast<engine::RectTransform&>(button->GetTransform());
    // Anchors from (0, 0) to (1, 1) with no size delta stretch the button over the whole canvas,
    // so the screen's centre is sure to lie on it.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    button->AddComponent<engine::Image>();
    button->SetLayer(engine::Layers::NameToLayer("UI"));
    engine::Input::FeedMousePosition({540, 960});
    // A frame runs between placing the pointer over the button and starting the drag, because the
    // interface check is made when the drag starts.
    Step();
    game::ActivationZoneView& zone = *Zone().View();
    StartDragOf(zone);
    // The test moves the zone itself; finding it at the same place after the end shows that no
    // handler clamped or snapped it.
    zone.GetTransform().SetPosition({3, 0, 3});
    zone.OnDragged.Invoke(&zone, Vector3{3, 0, 3});
    zone.OnDragEnded.Invoke(&zone);
    EXPECT_TRUE(States.empty());
    EXPECT_TRUE(AvatarDrag.empty());
    EXPECT_TRUE(zktest::NearVector(zone.GetTransform().Position(), {3, 0, 3}, 1e-6f)) << "not snapped: no zone drag ran";
}

TEST_F(ItemDragHandlerManagerTest, ABuildingDragShowsItsTooltipUntilItEnds) {
    Buildings().CreateBuildingCards({{game::BuildingType::Sawmill, 1}});
    Resources().ModifyResource(game::ResourceType::Water, 4);
    game::Building* building = Buildings().StartPlacementFromCard(Level().BuildingCards.Value()->front(), {});
    ASSERT_NE(building, nullptr);
    std::vector<std::string> tooltips;
    // Subscribed after the placement has started, so the list holds only the tooltips that come
    // from the drag.
    game::ViewEventBus::Subscribe([&](const game::EventActivateBuildingTooltip& e) {
        // An event without data is recorded as hidden, and the forced flag is added to the text,
        // so one list checks content, flag and order together.
        tooltips.push_back(e.Data ? e.Data->ProduceText + (e.ForceShow ? " forced" : "") : "hidden");
    });
    game::BuildingView& view = *building->CurrentView();
    StartDragOf(view);
    EXPECT_EQ(Handlers().CurrentHandler(), Handlers().Handlers().at(1).get());
    view.OnDragEnded.Invoke(&view);
    EXPECT_THAT(tooltips, ElementsAre("Cuts wood <sprite=5> forced", "hidden"));
}

}  // namespace
