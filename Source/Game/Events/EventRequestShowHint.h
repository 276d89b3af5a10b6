#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks for a hint; nothing sends or hears it yet.
class EventRequestShowHint : public EventBase {};

}  // namespace game
