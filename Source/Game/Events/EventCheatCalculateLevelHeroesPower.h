#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Debug request to recompute the level heroes' power; nothing sends or hears it yet.
class EventCheatCalculateLevelHeroesPower : public EventBase {};

}  // namespace game
