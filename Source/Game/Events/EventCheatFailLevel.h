#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Debug request to lose the level at once, sent by the cheat popup.
class EventCheatFailLevel : public EventBase {};

}  // namespace game
