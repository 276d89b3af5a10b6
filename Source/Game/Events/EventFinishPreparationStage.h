#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The level HUD's start button: preparation ends and the battle begins.
class EventFinishPreparationStage : public EventBase {};

}  // namespace game
