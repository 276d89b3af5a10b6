#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// A click found no clickable view through the world ray cast. Published on the view bus.
class EventMissClick : public EventBase {};

}  // namespace game
