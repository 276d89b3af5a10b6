#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The revive popup's video was watched: revive the level.
class EventRequestReviveLevel : public EventBase {};

}  // namespace game
