#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The level HUD's rotate button was pressed.
class EventRequestRotateActivationZone : public EventBase {};

}  // namespace game
