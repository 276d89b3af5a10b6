#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// The menu stage finished loading.
class EventMetaStageLoaded : public EventBase {};

}  // namespace game
