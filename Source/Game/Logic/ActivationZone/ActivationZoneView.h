#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneCellView.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"

namespace engine {
class SceneObject;
class SortingGroup;
}  // namespace engine

namespace game {

// The activation zone on the level (template "Prefabs/2D/ActivationZoneView"): a block of prepared cell views
// of which the zone's footprint is shown, dragged by the player. Its position is that of the footprint's
// element [0, 0].
class ActivationZoneView : public DraggableItemView {
public:
    static constexpr const char* DragLayer = "Back";
    static constexpr const char* RestLayer = "Default";

    // Shows the cells of the set elements with their eight-neighbour masks; a shape larger than the block
    // shows what fits and logs the rest. The drag offset becomes (0.5, 0, 0.5) and the zone can be dragged.
    void InitAreaByShape(const BoolArray2D& shape);
    // Column x, row y of the block; nullptr outside it.
    ActivationZoneCellView* GetCell(int32_t x, int32_t y) const;
    static bool HasNeighbor(int32_t x, int32_t y, const BoolArray2D& shape) { return shape.IsSet(y, x); }

    // A drag that begins with the pointer over the interface does not start.
    void BeginDrag(engine::Vector3 worldMousePosOnFloor) override;
    // With a finger on the screen whether the first one is over the interface, else whether the mouse is.
    static bool IsPointerOverUI();

    void SetGlowActive(bool active);
    // The mean world position of the zone's cell views that are shown; the zone's own without any.
    engine::Vector3 GetVisualCenter() const;
    // The sorting layer "Back" while up (dragged), else "Default".
    void SortingUp(bool up);

    engine::Vector2Int GridSize() const { return _gridSize; }
    float Spacing() const { return _spacing; }
    const std::vector<engine::Ref<ActivationZoneCellView>>& Cells() const { return _cells; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SceneObject> _cellsHolder;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector2Int _gridSize;
    float _spacing = 1;
    std::vector<engine::Ref<ActivationZoneCellView>> _cells;
    std::vector<engine::Ref<engine::SceneObject>> _glowObjects;
};

}  // namespace game
