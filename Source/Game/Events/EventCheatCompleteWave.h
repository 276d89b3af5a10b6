#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Debug request to win the current wave at once, sent by the cheat popup.
class EventCheatCompleteWave : public EventBase {};

}  // namespace game
