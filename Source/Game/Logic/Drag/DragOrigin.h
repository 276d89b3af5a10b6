#pragma once

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Event.h"
#include "Source/Core/Observables/EventVariable.h"

namespace game {

class DraggableItemView;

// The shared state of the current drag. The drag manager makes one per level and shares it with the
// EventDragStarted it publishes.
class DragOrigin {
public:
    // The item being dragged; none between drags.
    engine::Ref<game::DraggableItemView> DraggableItemView;
    // The drag point on the ground in the plane's own two dimensions: (x, z).
    EventVariable<engine::Vector2> Position{engine::Vector2{0, 0}};
    Event<DragOrigin&> OnDragStarted;
    Event<DragOrigin&> OnDragged;
    Event<DragOrigin&> OnDragEnded;

    void InvokeOnDragStarted() { OnDragStarted.Invoke(*this); }
    void InvokeOnDragged() { OnDragged.Invoke(*this); }
    void InvokeOnDragEnded() { OnDragEnded.Invoke(*this); }
};

}  // namespace game
