#pragma once

#include "Engine/Scene/Ref.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

class DraggableItemView;

// Asks the drag system to start dragging an item (a building taken from a card).
class EventRequestTryDragItem : public EventBase {
public:
    engine::Ref<DraggableItemView> ItemView;
};

}  // namespace game
