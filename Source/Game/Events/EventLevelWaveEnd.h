#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The end of a wave; nothing sends or hears it yet.
class EventLevelWaveEnd : public EventBase {
public:
    bool IsWin = false;
};

}  // namespace game
