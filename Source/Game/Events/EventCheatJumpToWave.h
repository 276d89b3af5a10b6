#pragma once

#include <cstdint>

#include "Source/Core/Events/EventBase.h"

namespace game {

// Debug request to jump to a wave of the level.
class EventCheatJumpToWave : public EventBase {
public:
    int32_t WaveId = 0;
};

}  // namespace game
