#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

class ICharacter;

// A hero or an enemy has been created and listed. The character lives while the event is delivered.
class EventCharacterSpawned : public EventBase {
public:
    ICharacter* Character = nullptr;
};

}  // namespace game
