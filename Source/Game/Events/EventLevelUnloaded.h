#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// A level was unloaded; nothing sends or hears it yet.
class EventLevelUnloaded : public EventBase {};

}  // namespace game
