#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The gate's health reached 0; the battle turns to last chance.
class EventGateDestroyed : public EventBase {};

}  // namespace game
