#pragma once

#include <string>

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks for the keyed sound to play (on the view bus; AudioHandler answers).
class EventAudioTrigger : public EventBase {
public:
    std::string Key;
};

}  // namespace game
