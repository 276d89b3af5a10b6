#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/HighlightZoneCellView.h"

namespace engine {
class SceneObject;
class SortingGroup;
}  // namespace engine

namespace game {

// The highlight that the grid draws under the activation zone: a block of prepared cell views (the level
// template's "HighlightZone"), of which the zone's footprint is shown.
class HighlightZoneView : public engine::Component {
public:
    // Shows the cells of the set elements with their four-neighbour masks. A shape larger than the block
    // shows what fits and logs the rest.
    void InitAreaByShape(const BoolArray2D& shape);
    // Column x, row y of the block; nullptr outside it.
    HighlightZoneCellView* GetCell(int32_t x, int32_t y) const;
    static bool HasNeighbor(int32_t x, int32_t y, const BoolArray2D& shape) { return shape.IsSet(y, x); }

    engine::Vector3 DragOffset() const { return _dragOffset; }
    engine::Vector2Int GridSize() const { return _gridSize; }
    const std::vector<engine::Ref<HighlightZoneCellView>>& Cells() const { return _cells; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Vector3 _dragOffset;
    engine::Ref<engine::SceneObject> _itemPivot;
    engine::Ref<engine::SceneObject> _cellsHolder;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector2Int _gridSize;
    float _spacing = 1;
    std::vector<engine::Ref<HighlightZoneCellView>> _cells;
};

}  // namespace game
