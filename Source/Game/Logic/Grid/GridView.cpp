/*
 * Lays out a rectangle of cell views under a holder object and centres that holder. Waking runs
 * Init, which derives the half extents, and then GenerateGrid, whose last step needs them. The
 * cells are held as references, and clearing skips those whose object is already gone.
 */
#include "Source/Game/Logic/Grid/GridView.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/PrefabPath.h"

namespace game {

ZK_REGISTER_COMPONENT(GridView);

void GridView::Awake() {
    Init();
    GenerateGrid();
}

void GridView::Init() {
    // Half the distance between the first and last cell centres, not between the outer edges: 5
    // columns with spacing 2 give (5 - 1) * 2 * 0.5 = 4, so the centres run from -4 to 4.
    _halfGridWidth = (static_cast<float>(_gridSize.x) - 1) * _spacing * 0.5f;
    _halfGridHeight = (static_cast<float>(_gridSize.y) - 1) * _spacing * 0.5f;
    if (engine::SceneObject* holder = _cellsHolder.Get()) {
        engine::Transform& t = holder->GetTransform();
        t.SetLocalPosition({-_halfGridWidth, -_halfGridHeight, t.LocalPosition().z});
    }
}

void GridView::GenerateGrid() {
    // ClearCells destroys the objects but leaves their entries in the list, so the list is emptied
    // separately before new cells are added.
    ClearCells();
    _cells.clear();
    engine::SceneObject* holder = _cellsHolder.Get();
    if (!holder) {
        engine::Log::Error(
            fmt::format("The grid '{}' has no cells holder; it has no cells", GetSceneObject().Name()));
        return;
    }
    // The spacing test is written as a negation so that NaN is rejected too.
    if (_gridSize.x <= 0 || _gridSize.y <= 0 || !(_spacing > 0)) {
        engine::Log::Error(fmt::format("The grid '{}' is {} x {} with spacing {}; it has no cells",
                                       GetSceneObject().Name(), _gridSize.x, _gridSize.y, _spacing));
        return;
    }
    // Rows are the outer loop, so cell (x, y) stands at index x + y * _gridSize.x in the list.
    for (int y = 0; y < _gridSize.y; ++y) {
        for (int x = 0; x < _gridSize.x; ++x) {
            auto* view = ViewGenerator::GetOrCreateItemView<GridCellView>(PrefabPath::CellView);
            if (!view) {
                // The generator has said which template is missing.
                engine::Log::Error(fmt::format("The grid '{}' stops at {} of {} cells",
                                               GetSceneObject().Name(), _cells.size(),
                                               _gridSize.x * _gridSize.y));
                return;
            }
            view->SetParent(&holder->GetTransform());
            view->SetLocalPosition({_spacing * static_cast<float>(x), 0, _spacing * static_cast<float>(y)});
            view->CellIndex = {x, y};
            _cells.emplace_back(view);
        }
    }
    // Centred on the grid view's own position in the ground plane.
    holder->GetTransform().SetLocalPosition({-_halfGridWidth, 0, -_halfGridHeight});
}

void GridView::ClearCells() {
    for (const auto& cell : _cells) {
        if (GridCellView* view = cell.Get()) {
            engine::DestroyImmediate(&view->GetSceneObject());
        }
    }
}

void GridView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_cellsHolder", _cellsHolder);
    visitor.Field("_gridSize", _gridSize);
    visitor.Field("_spacing", _spacing);
}

}  // namespace game
