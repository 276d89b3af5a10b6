#pragma once

#include <any>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/UI/PopupType.h"

namespace game {

// Asks for a popup on the view bus. The popup manager does not answer it: the owner of each type does.
class EventRequestShowPopup : public EventBase {
public:
    EventRequestShowPopup() = default;
    explicit EventRequestShowPopup(game::PopupType type) : PopupType(type) {}

    game::PopupType PopupType{};
    // Empty unless the publisher sets it.
    std::any Args;
};

}  // namespace game
