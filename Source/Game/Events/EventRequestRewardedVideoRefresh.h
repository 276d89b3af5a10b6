#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// A rewarded-video button was enabled and wants the ad availability refreshed.
class EventRequestRewardedVideoRefresh : public EventBase {};

}  // namespace game
