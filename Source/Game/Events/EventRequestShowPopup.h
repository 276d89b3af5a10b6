#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/UI/PopupType.h"

namespace game {

// Asks for a popup to be shown. The popup manager does not answer it: the owner of each popup type does.
class EventRequestShowPopup : public EventBase {
public:
    EventRequestShowPopup() = default;
    explicit EventRequestShowPopup(game::PopupType type) : PopupType(type) {}

    game::PopupType PopupType{};
};

}  // namespace game
