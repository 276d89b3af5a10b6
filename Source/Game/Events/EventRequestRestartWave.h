#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks for the wave to restart; nothing sends or hears it yet.
class EventRequestRestartWave : public EventBase {};

}  // namespace game
