#pragma once

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/CellTileView.h"

namespace game {

// The block of prepared cell views that draws a footprint (the activation zone, the grid's highlight under
// it): gridSize.x views to a row, row 0 first.
namespace footprint {

// The view at column x, row y; nullptr outside the block or past the end of the list.
template <class T>
T* CellAt(const std::vector<engine::Ref<T>>& cells, engine::Vector2Int gridSize, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= gridSize.x) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(gridSize.x);
    return index < cells.size() ? cells[index].Get() : nullptr;
}

// The neighbour bits (CellTileView's) of element (x, y): the sides, and with diagonals the corners too.
inline int32_t NeighbourMask(const BoolArray2D& shape, int32_t x, int32_t y, bool withDiagonals) {
    int32_t mask = 0;
    mask |= shape.IsSet(y + 1, x) ? CellTileView::Top : 0;
    mask |= shape.IsSet(y, x + 1) ? CellTileView::Right : 0;
    mask |= shape.IsSet(y - 1, x) ? CellTileView::Bottom : 0;
    mask |= shape.IsSet(y, x - 1) ? CellTileView::Left : 0;
    if (withDiagonals) {
        mask |= shape.IsSet(y + 1, x - 1) ? CellTileView::TopLeft : 0;
        mask |= shape.IsSet(y + 1, x + 1) ? CellTileView::TopRight : 0;
        mask |= shape.IsSet(y - 1, x + 1) ? CellTileView::BottomRight : 0;
        mask |= shape.IsSet(y - 1, x - 1) ? CellTileView::BottomLeft : 0;
    }
    return mask;
}

// Switches every view off, then on again the view of each set element and gives it its mask (UpdateView).
// A shape larger than the block shows what fits; the rest is logged, naming the footprint by `what`.
template <class T>
void Lay(const std::vector<engine::Ref<T>>& cells, engine::Vector2Int gridSize, const BoolArray2D& shape,
         bool withDiagonals, const char* what) {
    for (const auto& cell : cells) {
        if (T* view = cell.Get()) {
            view->SetViewActive(false);
        }
    }
    int32_t missing = 0;
    for (int32_t y = 0; y < shape.Rows(); ++y) {
        for (int32_t x = 0; x < shape.Cols(); ++x) {
            if (!shape.Get(y, x)) {
                continue;
            }
            T* view = CellAt(cells, gridSize, x, y);
            if (!view) {
                ++missing;
                continue;
            }
            view->SetViewActive(true);
            view->UpdateView(NeighbourMask(shape, x, y, withDiagonals));
        }
    }
    if (missing > 0) {
        engine::Log::Warning(
            fmt::format("{} has no cell for {} element(s) of the shape {}", what, missing, shape.ToString()));
    }
}

}  // namespace footprint

}  // namespace game
