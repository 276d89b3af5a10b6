#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

// A gameplay sub-stage is showing.
class EventSubStageShowed : public EventBase {
public:
    game::SubStageName SubStageName = game::SubStageName::LevelLoad;
};

}  // namespace game
