#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Shows or hides the level HUD's not-enough-resources tooltip (a card swiped without the means to build it).
class EventActivateNotEnoughResourcesTooltip : public EventBase {
public:
    EventActivateNotEnoughResourcesTooltip() = default;
    explicit EventActivateNotEnoughResourcesTooltip(bool isActive) : IsActive(isActive) {}

    bool IsActive = false;
};

}  // namespace game
