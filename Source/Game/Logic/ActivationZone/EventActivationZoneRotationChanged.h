#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The activation zone turned a quarter.
class EventActivationZoneRotationChanged : public EventBase {};

}  // namespace game
