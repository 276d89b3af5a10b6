#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"

namespace game {

// A building view was clicked. View bus; BuildingsManager answers.
class EventClickOnBuilding : public EventBase {
public:
    EventClickOnBuilding() = default;
    explicit EventClickOnBuilding(BuildingViewOrigin* origin) : Origin(origin) {}

    LogicRef<BuildingViewOrigin> Origin;
};

}  // namespace game
