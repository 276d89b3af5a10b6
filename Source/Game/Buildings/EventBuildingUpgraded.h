#pragma once

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

class Building;

// A building of an upgraded type took its new level. View bus.
class EventBuildingUpgraded : public EventBase {
public:
    LogicRef<game::Building> Building;
};

}  // namespace game
