#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Logic/Drag/DragState.h"

namespace game {

// The activation zone's drag began, moved or ended. View bus; the tutorial's zone step hears it.
class EventActivationZoneDragState : public EventBase {
public:
    EventActivationZoneDragState() = default;
    explicit EventActivationZoneDragState(DragState state) : State(state) {}

    DragState State = DragState::None;
};

}  // namespace game
