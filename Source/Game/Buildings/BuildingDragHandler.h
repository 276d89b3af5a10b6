#pragma once

#include <memory>

#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Drag/IDragHandler.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/GridManager.h"

namespace game {

class BuildingCardOrigin;
class BuildingView;
class Cell;
class ResourceSystem;

// The drag of a new building from its card: the building shows half transparent on the free cell under
// it (and not at all elsewhere); let go, it is built on that cell and its cost paid, or thrown away.
class BuildingDragHandler : public IDragHandler {
public:
    static constexpr float GhostOpacity = 0.5f;

    BuildingDragHandler();

    bool TryHandle(DraggableItemView* itemView) override;
    void OnDragStarted(DraggableItemView* itemView) override;
    void OnDragged(DraggableItemView* itemView, engine::Vector3 position) override;
    void OnDragEnded(DraggableItemView* itemView) override;
    void OnSecondClick(DraggableItemView* /*itemView*/) override {}

    // A free cell, a card, the tutorial's placement when one is fixed, and the whole cost affordable.
    bool CanPlaceBuilding(Cell* pivotCell, const BuildingCardOrigin* cardOrigin);
    void PlaceBuilding(Cell& pivotCell, const BuildingCardOrigin& cardOrigin);
    void CancelPlacement(DraggableItemView* itemView);

    // The cells of the last query.
    const GridManager::CellList& CurrentCells() const { return _currentCells; }

private:
    // The resource system, looked up on first use.
    ResourceSystem* Wallet();
    // The cell under the item's pivot, or nullptr.
    Cell* PivotCell(DraggableItemView& itemView);
    // The card of the drag: the swiped one, else the first of the building's type.
    std::shared_ptr<BuildingCardOrigin> CardOf(const BuildingView& view) const;

    ResourceSystem* _resourceSystem = nullptr;
    engine::Ref<BuildingView> _buildingView;
    GridManager::CellList _currentCells;
    BoolArray2D _buildingShape;
};

}  // namespace game
