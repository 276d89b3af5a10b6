#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Logic/ResourceType.h"

namespace game {

// A resource widget asks for the tooltip of its resource.
class EventShowResourceInfoTooltip : public EventBase {
public:
    game::ResourceType ResourceType = game::ResourceType::None;
};

}  // namespace game
