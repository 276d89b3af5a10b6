#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Shows or hides the not-enough-resources tooltip. View bus; the level HUD answers.
class EventActivateNotEnoughResourcesTooltip : public EventBase {
public:
    bool IsActive = false;
};

}  // namespace game
