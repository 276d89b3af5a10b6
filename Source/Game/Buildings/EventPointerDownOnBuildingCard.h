#pragma once

#include "Source/Game/Logic/BuildingType.h"
#include "Source/Core/Events/EventBase.h"

namespace game {

// A building card was pressed. View bus; BuildingsManager shows the type's tooltip.
class EventPointerDownOnBuildingCard : public EventBase {
public:
    game::BuildingType Type{};
};

}  // namespace game
