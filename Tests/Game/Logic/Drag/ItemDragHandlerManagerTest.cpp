#include "Source/Game/Logic/Drag/ItemDragHandlerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Input/EventDragStarted.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"
#include "Source/Game/Logic/Drag/ActivationZoneDragHandler.h"
#include "Source/Game/Logic/Drag/DragOrigin.h"
#include "Source/Game/Logic/Drag/EventActivationZoneDragState.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Tests/Support/BuildingWorld.h"

namespace {

using engine::Vector3;
using game::DragState;
using testing::ElementsAre;

class ItemDragHandlerManagerTest : public zktest::BuildingWorldTest {
protected:
    ItemDragHandlerManagerTest() {
        game::ViewEventBus::Subscribe(
            [this](const game::EventActivationZoneDragState& e) { States.push_back(e.State); });
        game::ActivationZoneDragHandler::BindAvatar(
            {[this](bool drag) { AvatarDrag.push_back(drag); }, [this](Vector3) { ++LookAts; }});
    }

    static game::ItemDragHandlerManager& Handlers() { return *Level().ItemDragHandlerManager; }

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
    EXPECT_EQ(Handlers().CurrentHandler(), Handlers().Handlers().front().get());

    zone.GetTransform().SetPosition({40, 0, 40});
    zone.OnDragged.Invoke(&zone, Vector3{40, 0, 40});
    EXPECT_LE(zone.GetTransform().Position().x, Grid().MaxPositionWorld().x) << "clamped inside the grid";
    const auto covered = Zone().CurrentCells();
    ASSERT_FALSE(covered.empty());
    EXPECT_EQ(covered.front()->ViewOrigin->Index.y > 3, true) << "the covered cells followed the zone";

    zone.OnDragEnded.Invoke(&zone);
    EXPECT_EQ(Handlers().CurrentHandler(), nullptr);
    EXPECT_THAT(States, ElementsAre(DragState::Start, DragState::Dragging, DragState::End));
    EXPECT_THAT(AvatarDrag, ElementsAre(true, false));
    EXPECT_EQ(LookAts, 1);

    zone.OnDragged.Invoke(&zone, Vector3{});
    EXPECT_EQ(States.size(), 3u) << "the item's listeners are gone after its drag";
}

TEST_F(ItemDragHandlerManagerTest, AnItemNoHandlerTakesStartsNothing) {
    auto object = engine::SceneObject::Create("Other");
    auto& item = object->AddComponent<game::DraggableItemView>();
    StartDragOf(item);
    EXPECT_EQ(Handlers().CurrentHandler(), nullptr);
    EXPECT_FALSE(item.OnDragged.HasListeners());
    EXPECT_EQ(Handlers().Handlers().size(), 2u);
    Handlers().Init();
    EXPECT_EQ(Handlers().Handlers().size(), 2u) << "filled once";
}

}  // namespace
