#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Events/LevelLoadType.h"

namespace game {

// A level finished loading.
class EventLevelLoaded : public EventBase {
public:
    LevelLoadType LoadType = LevelLoadType::LoadLevel;
};

}  // namespace game
