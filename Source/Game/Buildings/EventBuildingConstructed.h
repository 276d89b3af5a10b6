#pragma once

#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

class Building;

// A building was put on its cell. Published on the view bus by the placement, the level resume and the
// debug spawn.
class EventBuildingConstructed : public EventBase {
public:
    LogicRef<game::Building> Building;
};

}  // namespace game
