#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// A round goal was reached; nothing sends or hears it yet.
class EventRoundGoalPassed : public EventBase {};

}  // namespace game
