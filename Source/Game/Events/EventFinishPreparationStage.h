#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The level HUD's fight button was pressed: the preparation ends and the battle starts.
class EventFinishPreparationStage : public EventBase {};

}  // namespace game
