#pragma once

#include <memory>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Events/RestartReason.h"
#include "Source/Game/View/LevelViewOrigin.h"

namespace game {

// Asks the gameplay stage to restart a level.
class EventRequestRestartLevel : public EventBase {
public:
    std::shared_ptr<LevelViewOrigin> LevelOrigin;
    bool AdBonusUsed = false;
    RestartReason Reason = RestartReason::LevelFail;
};

}  // namespace game
