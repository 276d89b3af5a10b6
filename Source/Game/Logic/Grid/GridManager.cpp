/*
 * Keeps the level's logic cells matched to its grid view and finds the cells under a world point.
 * OnLevelLoaded replaces the cells and derives the size, spacing and corners that the other
 * methods read, so it must run first for each level. A lookup goes from world space into the
 * holder's frame, then to a column and row, then to a position in _cells. The highlight methods
 * only pass their work on to the views.
 */
#include "Source/Game/Logic/Grid/GridManager.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Game/Logic/Grid/HighlightZoneView.h"
#include "Source/Game/TutorialCommonVars.h"

namespace game {

namespace {

// floor(v + 0.5) as a cell index; false when it is no number or beyond the int range.
bool ToIndex(float scaled, int32_t& index) {
    // Floor, not a plain cast, which would round towards zero: -0.7 becomes floor(-0.2) = -1,
    // outside the grid, where a cast would give cell 0. In double the int limits below compare
    // exactly.
    const double cell = std::floor(static_cast<double>(scaled) + 0.5);
    if (!std::isfinite(cell) || cell < std::numeric_limits<int32_t>::min() ||
        cell > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    index = static_cast<int32_t>(cell);
    return true;
}

}  // namespace

GridManager::~GridManager() {
    DeinitCells();
}

void GridManager::Deinit() {
    BaseManager::Deinit();
    DeinitCells();
}

void GridManager::DeinitCells() {
    // A copy: a view's unbinding must not change the list being walked.
    std::vector<Cell*> cells;
    for (const auto& cell : _cells) {
        cells.push_back(cell.get());
    }
    for (Cell* cell : cells) {
        cell->Deinit();
    }
}

void GridManager::OnLevelLoaded() {
    LevelView* level = Get::LevelViewVars().LevelView.Get();
    _gridView = level ? level->Grid : engine::Ref<GridView>();
    _highlightView = level ? level->HighlightZone : engine::Ref<HighlightZoneView>();
    if (!level) {
        engine::Log::Error("The grid is loaded without a level view; the level has no cells");
    } else if (!_gridView) {
        engine::Log::Error("The level view has no grid; the level has no cells");
    }
    // The cells walked here are still the previous level's. The new views set their own particles
    // when they are bound further down.
    SetHighlightActive(Get::TutorialVars().IsActivationZoneActive.Value());

    // Views are unbound before the cells are destroyed, because their listeners sit in origins
    // that the cells own.
    DeinitCells();
    _cells.clear();
    GridView* grid = _gridView.Get();
    _gridSize = grid ? grid->GridSize() : engine::Vector2Int{};
    _spacing = grid ? grid->Spacing() : 1.0f;
    if (grid) {
        for (const auto& viewRef : grid->Cells()) {
            GridCellView* view = viewRef.Get();
            // A missing view still gets a cell, with its Index left at the default. Skipping it
            // would shift every later cell and break the position that GetCell computes.
            auto cell = std::make_unique<Cell>();
            auto origin = std::make_unique<CellOrigin>();
            if (view) {
                origin->Index = view->CellIndex;
            }
            // The origin goes in before the view, since SetCurrentView passes it on.
            cell->SetOrigin(std::move(origin));
            cell->SetCurrentView(view);
            _cells.push_back(std::move(cell));
        }
    }
    // Cell centres lie on multiples of the spacing, so the edges are half a cell out. With spacing
    // 2 and 5 columns, x runs from -1 to -1 + 10 = 9.
    const float half = _spacing / 2;
    _minPositionLocal = {-half, 0, -half};
    _maxPositionLocal = {-half + _spacing * static_cast<float>(_gridSize.x), 0,
                         -half + _spacing * static_cast<float>(_gridSize.y)};
}

const engine::Transform* GridManager::Holder() const {
    // Looked up on each call, so a grid view that has gone gives null. The world corners then come
    // back as the local ones, untransformed.
    const GridView* grid = _gridView.Get();
    const engine::SceneObject* holder = grid ? grid->CellsHolder() : nullptr;
    return holder ? &holder->GetTransform() : nullptr;
}

engine::Vector3 GridManager::MinPositionWorld() const {
    const engine::Transform* holder = Holder();
    return holder ? holder->TransformPoint(_minPositionLocal) : _minPositionLocal;
}

engine::Vector3 GridManager::MaxPositionWorld() const {
    const engine::Transform* holder = Holder();
    return holder ? holder->TransformPoint(_maxPositionLocal) : _maxPositionLocal;
}

Cell* GridManager::GetCell(int32_t x, int32_t y) const {
    // The column must be checked by itself: x = 5 in a grid five wide would otherwise find the
    // first cell of the next row.
    if (x < 0 || y < 0 || x >= _gridSize.x || y >= _gridSize.y) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(_gridSize.x);
    return index < _cells.size() ? _cells[index].get() : nullptr;
}

bool GridManager::TryGetCellIndex(engine::Vector3 worldPosition, engine::Vector2Int& index) const {
    const engine::Transform* holder = Holder();
    // Written as a negation so that a NaN spacing is refused along with zero and negative ones.
    if (!holder || !(_spacing > 0)) {
        return false;
    }
    const engine::Vector3 local = holder->InverseTransformPoint({worldPosition.x, 0, worldPosition.z});
    // When x fails, y is not computed, so index has no meaning after a false result.
    return ToIndex(local.x / _spacing, index.x) && ToIndex(local.z / _spacing, index.y);
}

bool GridManager::TryGetCellsForShape(engine::Vector3 worldPosition, const BoolArray2D& shape,
                                      CellList& cells, bool& fitsInGrid, LogicRef<Cell>& pivotCell) const {
    // Both outputs are reset before the first return, so nothing from an earlier call survives.
    fitsInGrid = true;
    pivotCell.Reset();
    engine::Vector2Int origin;
    if (!TryGetCellIndex(worldPosition, origin)) {
        fitsInGrid = false;
        return false;
    }
    bool found = false;
    for (int32_t i = 0; i < shape.Rows(); ++i) {
        for (int32_t j = 0; j < shape.Cols(); ++j) {
            if (!shape.Get(i, j)) {
                continue;
            }
            // The origin may lie anywhere in the int range, so the sum is made in 64 bits. Only
            // the upper limit needs a check, as i and j are never negative.
            const int64_t x = static_cast<int64_t>(origin.x) + j;
            const int64_t y = static_cast<int64_t>(origin.y) + i;
            Cell* cell = x <= std::numeric_limits<int32_t>::max() && y <= std::numeric_limits<int32_t>::max()
                             ? GetCell(static_cast<int32_t>(x), static_cast<int32_t>(y))
                             : nullptr;
            // The walk goes on after a miss. A shape of two columns placed on the last column of
            // the grid appends one cell, clears fitsInGrid, returns true and leaves the pivot
            // empty.
            if (!cell) {
                fitsInGrid = false;
                continue;
            }
            cells.emplace_back(cell);
            found = true;
        }
    }
    if (found && fitsInGrid) {
        // Element [0, 0] may itself be unset and lie outside the grid while all set elements fit;
        // the pivot is then null although fitsInGrid is true.
        pivotCell = GetCell(origin.x, origin.y);
    }
    return found;
}

void GridManager::SetHighlightActive(bool isZoneActive) {
    if (HighlightZoneView* highlight = _highlightView.Get()) {
        highlight->GetSceneObject().SetActive(isZoneActive);
    }
    for (const auto& cell : _cells) {
        if (GridCellView* view = cell->CurrentView.Get()) {
            // Passing true does not light every cell: each view also checks that its own cell is
            // lit.
            view->SetZoneHighlightParticlesActive(isZoneActive);
        }
    }
}

void GridManager::SetHighlight(const BoolArray2D& shape, const Cell* pivotCell) {
    HighlightZoneView* highlight = _highlightView.Get();
    if (!highlight) {
        return;
    }
    highlight->InitAreaByShape(shape);
    const GridCellView* view = pivotCell ? pivotCell->CurrentView.Get() : nullptr;
    // Without a pivot view the new shape is still laid out, at the highlight's old position.
    if (view) {
        highlight->GetTransform().SetPosition(view->WorldPosition());
    }
}

}  // namespace game
