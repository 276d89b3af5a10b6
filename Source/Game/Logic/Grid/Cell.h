#pragma once

#include <memory>

#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Logic/Grid/CellOrigin.h"

namespace game {

class GridCellView;

// One cell of the build grid: its state and the view that shows it. GridManager owns the cells and rebuilds
// them for every level; everything else holds a LogicRef.
class Cell : public LogicObject {
public:
    std::unique_ptr<CellOrigin> ViewOrigin;
    engine::Ref<GridCellView> CurrentView;

    void SetOrigin(std::unique_ptr<CellOrigin> origin) { ViewOrigin = std::move(origin); }
    // Stores the view and binds it to this cell's origin.
    void SetCurrentView(GridCellView* view);
    // Unbinds the view, when it still exists.
    void Deinit();
};

}  // namespace game
