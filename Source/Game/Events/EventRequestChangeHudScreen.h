#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/UI/MetaHudScreenType.h"

namespace game {

// A menu HUD button asks for its screen.
class EventRequestChangeHudScreen : public EventBase {
public:
    explicit EventRequestChangeHudScreen(MetaHudScreenType screenType) : ScreenType(screenType) {}

    MetaHudScreenType ScreenType;
};

}  // namespace game
