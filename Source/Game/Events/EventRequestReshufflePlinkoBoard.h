#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks for the board to be reshuffled; nothing sends or hears it yet.
class EventRequestReshufflePlinkoBoard : public EventBase {
public:
    bool IsAdReshuffle = false;
};

}  // namespace game
