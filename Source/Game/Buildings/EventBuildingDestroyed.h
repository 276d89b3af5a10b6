#pragma once

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

class Building;

// A building ended: its capacity ran out, a click in destroy mode, or the level was cleared. View bus.
class EventBuildingDestroyed : public EventBase {
public:
    LogicRef<game::Building> Building;
};

}  // namespace game
