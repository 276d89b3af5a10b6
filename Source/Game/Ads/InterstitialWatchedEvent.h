#pragma once

#include "Source/Core/Events/EventBase.h"

namespace game {

// Published on the view bus after an interstitial was shown.
class InterstitialWatchedEvent : public EventBase {};

}  // namespace game
