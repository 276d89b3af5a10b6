/*
 * Ties a building to its grid cell in the level's shared state and in the scene, and registers the
 * matching cleanup for the building's end.
 */
#include "Source/Game/Buildings/BuildingPlacement.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/Building.h"
#include "Source/Game/Buildings/BuildingView.h"
#include "Source/Game/Buildings/EventBuildingConstructed.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/Grid/Cell.h"
#include "Source/Game/Logic/Grid/GridCellView.h"

namespace game {

void PutBuildingOnCell(Building& building, Cell& cell) {
    building.SetCurrentCell(&cell);
    // The handler runs later, when the cell may be gone, so it captures LogicRefs and checks the
    // cell before freeing it.
    LogicRef<Cell> cellRef(cell);
    LogicRef<Building> buildingRef(building);
    building.OnNextDestroy.Add([cellRef, buildingRef] {
        std::erase_if(Get::LevelViewVars().BuildingsOnLevel,
                      [&](const LogicRef<Building>& item) { return item == buildingRef; });
        if (Cell* freed = cellRef.Get(); freed && freed->ViewOrigin) {
            freed->ViewOrigin->HasBuilding.SetValue(false);
        }
    });
    if (cell.ViewOrigin) {
        cell.ViewOrigin->HasBuilding.SetValue(true);
    }
    Get::LevelViewVars().BuildingsOnLevel.emplace_back(&building);
    if (BuildingView* view = building.CurrentView()) {
        // Undoes the half transparency a dragged building has.
        view->SetOpacity(1.0f);
        if (GridCellView* cellView = cell.CurrentView.Get()) {
            view->SetParent(&cellView->GetTransform());
        }
        // Comes after SetParent, so that zero means the origin of the cell's view.
        view->SetLocalPosition(engine::Vector3::Zero());
    }
    // Published last, so listeners find the building already on its cell and in BuildingsOnLevel.
    EventBuildingConstructed event;
    event.Building = &building;
    ViewEventBus::Publish(event);
}

}  // namespace game
