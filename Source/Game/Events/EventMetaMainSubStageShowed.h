#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The campaign screen of the menu is showing.
class EventMetaMainSubStageShowed : public EventBase {};

}  // namespace game
