#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The tutorial hands out the price of the activation zone's next tier.
class EventTutorialGiveResourcesForUpgradeAZ : public EventBase {};

}  // namespace game
