#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Asks to revive the heroes after a video; nothing sends or hears it yet.
class EventRequestReviveHeroesByAd : public EventBase {};

}  // namespace game
