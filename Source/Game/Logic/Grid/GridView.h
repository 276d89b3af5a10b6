#pragma once

#include <vector>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Grid/GridCellView.h"

namespace engine {
class SceneObject;
}

namespace game {

// The build grid of a level (the level template's "Grid"): when it wakes it lays out W x H cell views from
// the pool under its holder, cell (x, y) at (s * x, 0, s * y) in the holder's frame, and centres the holder
// on its own position. The holder's frame is the grid's frame.
class GridView : public engine::Component {
public:
    engine::SceneObject* CellsHolder() const { return _cellsHolder.Get(); }
    // x = columns (W), y = rows (H).
    engine::Vector2Int GridSize() const { return _gridSize; }
    // The edge of a cell in world units.
    float Spacing() const { return _spacing; }
    // Row-major, row 0 first.
    const std::vector<engine::Ref<GridCellView>>& Cells() const { return _cells; }

    void Init();
    void GenerateGrid();
    // Destroys at once every cell view that still exists.
    void ClearCells();

    void Awake() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SceneObject> _cellsHolder;
    engine::Vector2Int _gridSize;
    float _spacing = 1;
    std::vector<engine::Ref<GridCellView>> _cells;
    float _halfGridWidth = 0;
    float _halfGridHeight = 0;
};

}  // namespace game
