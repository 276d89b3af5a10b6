#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// Asks the menu stage to load a level.
class EventRequestLoadLevel : public EventBase {
public:
    std::shared_ptr<LevelViewOrigin> LevelOrigin;
};

}  // namespace game
