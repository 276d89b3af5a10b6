#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The campaign screen's simulation button was pressed.
class EventRequestLoadSimulation : public EventBase {};

}  // namespace game
