#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks the drag system to start dragging an item (a building taken from a card).
class EventRequestTryDragItem : public EventBase {
public:
    // The draggable item view; held as its base component until the draggable view type exists.
    engine::Ref<engine::Component> ItemView;
};

}  // namespace game
