#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"

namespace game {

class DragOrigin;

// A drag began. Published on the view bus by the drag manager.
class EventDragStarted : public EventBase {
public:
    // What is being dragged and from where; shared with the drag manager.
    std::shared_ptr<DragOrigin> Origin;
};

}  // namespace game
