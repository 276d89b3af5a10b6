#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Event.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/Cell.h"

namespace engine {
class Transform;
}

namespace game {

class GridView;
class HighlightZoneView;

// The level's build grid as logic: owns one Cell per cell view, rebuilt for every level, and turns a world
// position and a shape into cells. A world point belongs to the cell floor(local / s + 0.5) of the holder's
// frame (s the cell size), so a point halfway between two centres goes to the higher index.
class GridManager : public BaseManager {
public:
    using CellList = std::vector<LogicRef<Cell>>;

    // Declared for listeners; nothing raises it at present.
    Event<> OnAnyCellChanged;

    ~GridManager() override;

    // Builds nothing: the cells are made per level by OnLevelLoaded.
    void Init() override {}
    // Drops the view-bus subscriptions and unbinds every cell view.
    void Deinit() override;

    // Takes the new level view's grid and highlight and makes a cell for each cell view.
    void OnLevelLoaded();

    // The cell at column x, row y; nullptr outside the grid.
    Cell* GetCell(int32_t x, int32_t y) const;
    // Appends to cells (never clears it) the cells under the set elements of the shape placed with its
    // element [0, 0] on the cell under the world position (its height ignored). fitsInGrid turns false when
    // any set element falls outside; pivotCell is the cell under [0, 0] only when everything fits. True when
    // at least one cell was appended.
    bool TryGetCellsForShape(engine::Vector3 worldPosition, const BoolArray2D& shape, CellList& cells,
                             bool& fitsInGrid, LogicRef<Cell>& pivotCell) const;
    // The cell index (column, row) under a world point, inside the grid or not; false without a grid.
    bool TryGetCellIndex(engine::Vector3 worldPosition, engine::Vector2Int& index) const;

    // Shows or hides the zone highlight and every cell view's zone particles.
    void SetHighlightActive(bool isZoneActive);
    // Rebuilds the highlight for the shape and moves it onto the pivot cell's view (none: it stays).
    void SetHighlight(const BoolArray2D& shape, const Cell* pivotCell);

    float Spacing() const { return _spacing; }
    engine::Vector2Int GridSize() const { return _gridSize; }
    const std::vector<std::unique_ptr<Cell>>& Cells() const { return _cells; }
    // The outer corners of the grid (the edges of the outer cells), in world space and in the holder's frame.
    engine::Vector3 MinPositionWorld() const;
    engine::Vector3 MaxPositionWorld() const;
    engine::Vector3 MinPositionLocal() const { return _minPositionLocal; }
    engine::Vector3 MaxPositionLocal() const { return _maxPositionLocal; }
    GridView* View() const { return _gridView.Get(); }
    HighlightZoneView* HighlightView() const { return _highlightView.Get(); }

private:
    const engine::Transform* Holder() const;
    void DeinitCells();

    engine::Ref<GridView> _gridView;
    engine::Ref<HighlightZoneView> _highlightView;
    std::vector<std::unique_ptr<Cell>> _cells;
    engine::Vector2Int _gridSize;
    float _spacing = 1;
    engine::Vector3 _minPositionLocal;
    engine::Vector3 _maxPositionLocal;
};

}  // namespace game
