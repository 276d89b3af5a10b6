#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Debug request to win the level at once, sent by the cheat popup.
class EventCheatCompleteLevel : public EventBase {};

}  // namespace game
