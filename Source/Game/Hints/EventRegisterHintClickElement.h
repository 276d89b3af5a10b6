#pragma once

#include <optional>
#include <string>

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Hints/HintClickData.h"

namespace game {

// An element registering itself as a hint target under an id, or unregistering (on the view bus;
// HintClickService answers). An unregistration carries the element's index alone, or no data at all.
class EventRegisterHintClickElement : public EventBase {
public:
    bool IsRegistering = false;
    std::string HintClickId;
    std::optional<game::HintClickData> HintClickData;
};

}  // namespace game
