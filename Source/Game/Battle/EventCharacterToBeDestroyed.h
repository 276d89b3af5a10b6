#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

class ICharacter;

// An enemy's health reached 0; it is destroyed 0.5 s of game time later. Heroes publish none. The character
// lives while the event is delivered.
class EventCharacterToBeDestroyed : public EventBase {
public:
    ICharacter* Character = nullptr;
};

}  // namespace game
