#pragma once

#include <cstdint>

#include "Source/Core/Events/EventBase.h"
#include "Source/Economy/LevelType.h"

namespace game {

// A level is set up and playable, whether freshly loaded or resumed.
class EventLevelStarted : public EventBase {
public:
    LevelType Type{};
    bool IsCampaignLevel = false;
    int32_t LevelId = 0;
};

}  // namespace game
