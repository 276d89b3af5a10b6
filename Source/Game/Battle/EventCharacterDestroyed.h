#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

class ICharacter;

// A character has been destroyed and has left every list; once per character. The character lives while the
// event is delivered.
class EventCharacterDestroyed : public EventBase {
public:
    ICharacter* Character = nullptr;
};

}  // namespace game
