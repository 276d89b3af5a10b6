#pragma once

#include "Engine/Core/Math/Vector3.h"

namespace game {

class DraggableItemView;

// What one kind of drag means. ItemDragHandlerManager picks the first handler that takes the dragged item
// and wires it to the item's events for that drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Whether this handler takes the item; false for no item.
    virtual bool TryHandle(DraggableItemView* itemView) = 0;
    virtual void OnDragStarted(DraggableItemView* itemView) = 0;
    virtual void OnDragged(DraggableItemView* itemView, engine::Vector3 position) = 0;
    virtual void OnDragEnded(DraggableItemView* itemView) = 0;
    virtual void OnSecondClick(DraggableItemView* itemView) = 0;
};

}  // namespace game
