/*
 * Hands a shape to the footprint helpers, which work on the block of prepared cells, and derives
 * the drag offset from the shape's width.
 */
#include "Source/Game/Logic/Grid/HighlightZoneView.h"

#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Logic/Grid/FootprintCells.h"

namespace game {

ZK_REGISTER_COMPONENT(HighlightZoneView);

void HighlightZoneView::InitAreaByShape(const BoolArray2D& shape) {
    footprint::Lay(_cells, _gridSize, shape, false, "The zone highlight");
    // Minus half the distance between the outer column centres in x, and half a cell in z; the row
    // count plays no part. 3 columns with spacing 2 give (-2, 0, 1).
    _dragOffset = {-(static_cast<float>(shape.Cols()) - 1) * _spacing / 2, 0, _spacing / 2};
}

HighlightZoneCellView* HighlightZoneView::GetCell(int32_t x, int32_t y) const {
    return footprint::CellAt(_cells, _gridSize, x, y);
}

void HighlightZoneView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_dragOffset", _dragOffset);
    visitor.Field("_itemPivot", _itemPivot);
    visitor.Field("_cellsHolder", _cellsHolder);
    visitor.Field("_sortingGroup", _sortingGroup);
    visitor.Field("_gridSize", _gridSize);
    visitor.Field("_spacing", _spacing);
    visitor.Field("_cells", _cells);
}

}  // namespace game
