/*
 * Shows the activation zone's footprint and adapts the general item drag to it. InitAreaByShape
 * lays the shape over a block of prepared cell views, and the other methods read or decorate what
 * it left visible. The zone drag handler raises the sorting layer while dragging and aims the
 * avatar at the visual centre.
 */
#include "Source/Game/Logic/ActivationZone/ActivationZoneView.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/Logic/Grid/FootprintCells.h"

namespace game {

ZK_REGISTER_COMPONENT(ActivationZoneView);

// The block's cell views are reused for every shape, so calling this again after a rotation or an
// upgrade replaces the footprint. The offset is half a unit along x and z.
void ActivationZoneView::InitAreaByShape(const BoolArray2D& shape) {
    footprint::Lay(_cells, _gridSize, shape, true, "The activation zone");
    _dragOffset = {0.5f, 0, 0.5f};
    CanDrag = true;
}

ActivationZoneCellView* ActivationZoneView::GetCell(int32_t x, int32_t y) const {
    return footprint::CellAt(_cells, _gridSize, x, y);
}

// A refusal skips only the base class's part: DragManager still holds the item and announces the
// drag. ActivationZoneDragHandler therefore repeats the same check.
void ActivationZoneView::BeginDrag(engine::Vector3 worldMousePosOnFloor) {
    if (!IsPointerOverUI()) {
        DraggableItemView::BeginDrag(worldMousePosOnFloor);
    }
}

bool ActivationZoneView::IsPointerOverUI() {
    const engine::Vector2 pointer = engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).Position
                                                                    : engine::Input::MousePosition().XY();
    return InputService::IsPointerOverUIElement(engine::UiRaycaster::RaycastAll(pointer));
}

void ActivationZoneView::SetGlowActive(bool active) {
    for (const auto& glow : _glowObjects) {
        if (engine::SceneObject* object = glow.Get()) {
            object->SetActive(active);
        }
    }
}

engine::Vector3 ActivationZoneView::GetVisualCenter() const {
    engine::Vector3 sum;
    int count = 0;
    for (const auto& cellRef : _cells) {
        const ActivationZoneCellView* cell = cellRef.Get();
        // Cells outside the footprint are hidden and must not pull the centre. Shown cells at x 0,
        // 1 and 2 give x = 1. If the whole zone is inactive no cell counts, and the fallback below
        // avoids a division by zero.
        if (cell && cell->GetSceneObject().ActiveInHierarchy()) {
            sum = sum + cell->WorldPosition();
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : GetTransform().Position();
}

void ActivationZoneView::SortingUp(bool up) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->LayerName = up ? DragLayer : RestLayer;
    }
}

// The base class hands over its own fields first. Each name is a separate string, so renaming a
// member does not change its key.
void ActivationZoneView::Fields(engine::FieldVisitor& visitor) {
    DraggableItemView::Fields(visitor);
    visitor.Field("_cellsHolder", _cellsHolder);
    visitor.Field("_sortingGroup", _sortingGroup);
    visitor.Field("_gridSize", _gridSize);
    visitor.Field("_spacing", _spacing);
    visitor.Field("_cells", _cells);
    visitor.Field("_glowObjects", _glowObjects);
}

}  // namespace game
