#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks to start the next wave; nothing sends or hears it yet.
class EventRequestStartNextWave : public EventBase {};

}  // namespace game
