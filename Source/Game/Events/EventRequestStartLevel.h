#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks to start a level; nothing sends or hears it yet.
class EventRequestStartLevel : public EventBase {};

}  // namespace game
