#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The end of a level; nothing sends or hears it yet.
class EventLevelEnd : public EventBase {
public:
    bool IsWin = false;
};

}  // namespace game
