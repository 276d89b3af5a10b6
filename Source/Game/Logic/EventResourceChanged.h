/*
 * Gives balance changes keyed by ResourceType a class of their own to subscribe to.
 */
#pragma once

#include "Source/Game/Logic/EventBalanceChanged.h"
#include "Source/Game/Logic/ResourceType.h"

namespace game {

class EventResourceChanged : public EventBalanceChanged<ResourceType> {
public:
    using EventBalanceChanged::EventBalanceChanged;
};

}  // namespace game
