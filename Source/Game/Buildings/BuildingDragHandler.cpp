/*
 * Handles dragging a building onto the grid: it shows a ghost on the cell under the item, then
 * either places and charges for the building or throws it away. Dragging and dropping both find
 * the target through PivotCell, so the cell checked at the end is found the same way as the one
 * previewed. On release the card is looked up, the placement is tested, and the drag state is
 * cleared whatever the outcome. The building itself travels in the level's DraggedBuilding, apart
 * from the view being dragged.
 */
#include "Source/Game/Buildings/BuildingDragHandler.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingPlacement.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Buildings/BuildingsManager.h"
#include "Source/Game/Buildings/EventActivateBuildingTooltip.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/Logic/WalletMath.h"
#include "Source/Game/TutorialCommonVars.h"

namespace game {

// One filled entry: a building takes a single cell.
BuildingDragHandler::BuildingDragHandler() : _buildingShape{{true}} {}

bool BuildingDragHandler::TryHandle(DraggableItemView* itemView) {
    return dynamic_cast<BuildingView*>(itemView) != nullptr;
}

// Looked up on first use and again on later calls for as long as no service is found; callers must
// handle null.
ResourceSystem* BuildingDragHandler::Wallet() {
    if (!_resourceSystem) {
        _resourceSystem = Get::Service<ResourceSystem>();
    }
    return _resourceSystem;
}

void BuildingDragHandler::OnDragStarted(DraggableItemView* itemView) {
    // Called only to fill the cached pointer before the drag goes on.
    Wallet();
    auto* view = dynamic_cast<BuildingView*>(itemView);
    _buildingView = view;
    EventActivateBuildingTooltip event;
    // Without an origin the tooltip event is still published, with its data left at the default.
    if (BuildingViewOrigin* origin = view ? view->Origin() : nullptr) {
        event.Data = origin->GetInfoTooltipData();
    }
    event.ForceShow = true;
    ViewEventBus::Publish(event);
}

// Null means there is no grid or it named no pivot for the item's position. The fits result is not
// passed on, so callers test for themselves whether the cell is occupied.
Cell* BuildingDragHandler::PivotCell(DraggableItemView& itemView) {
    GridManager* grid = Get::LevelViewVars().GridManager.get();
    if (!grid) {
        return nullptr;
    }
    // The grid appends to the list it is given: start each query with an empty one.
    _currentCells.clear();
    bool fits = false;
    LogicRef<Cell> pivot;
    grid->TryGetCellsForShape(itemView.ItemPivotPosition(), _buildingShape, _currentCells, fits, pivot);
    return pivot.Get();
}

void BuildingDragHandler::OnDragged(DraggableItemView* itemView, engine::Vector3 /*position*/) {
    auto* view = dynamic_cast<BuildingView*>(itemView);
    if (!view) {
        return;
    }
    Cell* pivot = PivotCell(*view);
    // Over a free cell the ghost snaps to the cell's view; over an occupied one, or off the grid,
    // it turns fully transparent and is not moved here.
    if (pivot && pivot->ViewOrigin && !pivot->ViewOrigin->HasBuilding.Value()) {
        if (GridCellView* cellView = pivot->CurrentView.Get()) {
            view->SetPosition(cellView->GetTransform().Position());
        }
        view->SetOpacity(GhostOpacity);
    } else {
        view->SetOpacity(0.0f);
    }
}

// Returns a shared pointer, so the card outlives its removal from the level's list while the drop
// is being handled.
std::shared_ptr<BuildingCardOrigin> BuildingDragHandler::CardOf(const BuildingView& view) const {
    const BuildingViewOrigin* origin = view.Origin();
    if (!origin) {
        return nullptr;
    }
    LevelViewVars& level = Get::LevelViewVars();
    if (const BuildingsManager* manager = level.BuildingsManager.get()) {
        const auto& swiped = manager->PlacementCard();
        // The card that started the placement wins over the list search, which would return the
        // first card of that type. The tutorial check compares cards by address, so the exact
        // object matters.
        if (swiped && swiped->Type == origin->BuildingType) {
            return swiped;
        }
    }
    const auto& cards = *level.BuildingCards.Value();
    auto found = std::find_if(cards.begin(), cards.end(),
                              [origin](const auto& card) { return card && card->Type == origin->BuildingType; });
    return found != cards.end() ? *found : nullptr;
}

void BuildingDragHandler::OnDragEnded(DraggableItemView* itemView) {
    auto* view = dynamic_cast<BuildingView*>(itemView);
    if (view) {
        Cell* pivot = PivotCell(*view);
        std::shared_ptr<BuildingCardOrigin> card = CardOf(*view);
        // A true result guarantees that both pivot and card are non-null, which the dereferences
        // below depend on.
        if (CanPlaceBuilding(pivot, card.get())) {
            PlaceBuilding(*pivot, *card);
        } else {
            CancelPlacement(view);
        }
    }
    // From here on the steps also run for an item that is not a building view, so the tooltip and
    // the placement are ended in each case.
    _buildingView.Reset();
    ViewEventBus::Publish(EventActivateBuildingTooltip{});
    if (BuildingsManager* manager = Get::LevelViewVars().BuildingsManager.get()) {
        // Must follow CardOf, which reads the manager's placement card.
        manager->EndPlacement();
    }
}

bool BuildingDragHandler::CanPlaceBuilding(Cell* pivotCell, const BuildingCardOrigin* cardOrigin) {
    if (!pivotCell || !pivotCell->ViewOrigin) {
        return false;
    }
    if (!cardOrigin || pivotCell->ViewOrigin->HasBuilding.Value()) {
        return false;
    }
    const TutorialCommonVars& tutorial = Get::TutorialVars();
    // With a tutorial card set, both the card and the cell must be the tutorial's own; the right
    // card on another cell is refused.
    if (tutorial.TutorialCardOrigin &&
        (tutorial.TutorialCardOrigin.get() != cardOrigin || tutorial.TutorialCell.Get() != pivotCell)) {
        engine::Log::Info("Wrong building placement for tutorial");
        return false;
    }
    ResourceSystem* wallet = Wallet();
    for (const auto& [resource, amount] : cardOrigin->CostData) {
        // Without a wallet only entries that cost nothing pass: an amount of 0 is accepted, an
        // amount of 5 refuses the placement.
        if (!wallet ? amount > 0 : !wallet->IsEnoughResources(resource, amount)) {
            return false;
        }
    }
    return true;
}

void BuildingDragHandler::PlaceBuilding(Cell& pivotCell, const BuildingCardOrigin& cardOrigin) {
    Building* building = Get::LevelViewVars().DraggedBuilding.Get();
    // Returns before the payment, so nothing is charged when there is no building to place.
    if (!building) {
        engine::Log::Error("A building was let go on a cell, but no building is being dragged");
        return;
    }
    PutBuildingOnCell(*building, pivotCell);
    // Paid after the construction is announced, as the card's count is lowered by then.
    if (ResourceSystem* wallet = Wallet()) {
        for (const auto& [resource, amount] : cardOrigin.CostData) {
            wallet->ModifyResource(resource, WalletMath::Negate(amount));
        }
    }
}

void BuildingDragHandler::CancelPlacement(DraggableItemView* itemView) {
    auto* view = dynamic_cast<BuildingView*>(itemView);
    if (view) {
        // Deinit comes before the release, while the view still belongs to this drag and not to
        // the pool.
        view->Deinit();
        ViewGenerator::ReleaseItemView(view);
    }
    LevelViewVars& level = Get::LevelViewVars();
    Building* building = level.DraggedBuilding.Get();
    // The pointer is taken first and the shared reference cleared before the discard, so the level
    // does not go on naming a building that is being thrown away.
    level.DraggedBuilding.Reset();
    // The thrown-away building was never placed; its owner lets it go. One already on a cell stays.
    if (building && building->CurrentView() == view && !building->CurrentCell() && level.BuildingsManager) {
        level.BuildingsManager->DiscardBuilding(building);
    }
}

}  // namespace game
