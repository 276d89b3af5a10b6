#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Core/Liveness/LogicObject.h"

namespace game {

class ActivationZoneUpgradeOrigin;

// The upgrade popup's buy button of a tier was pressed.
class EventRequestTryUpgradeZone : public EventBase {
public:
    LogicRef<ActivationZoneUpgradeOrigin> Origin;
};

}  // namespace game
