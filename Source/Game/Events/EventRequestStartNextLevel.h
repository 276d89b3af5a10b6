#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The player continues after a won level.
class EventRequestStartNextLevel : public EventBase {};

}  // namespace game
