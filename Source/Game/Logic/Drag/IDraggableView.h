#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace game {

// What the drag manager asks of an item it drags.
class IDraggableView {
public:
    virtual ~IDraggableView() = default;

    // The ground point under the finger when the drag starts, and at every move.
    virtual void BeginDrag(engine::Vector3 worldMousePosOnFloor) = 0;
    virtual void UpdateDrag(engine::Vector3 worldMousePosOnFloor) = 0;
    virtual void EndDrag() = 0;
    virtual void ReturnToLastPos() = 0;
};

}  // namespace game
