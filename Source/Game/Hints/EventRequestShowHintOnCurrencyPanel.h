#pragma once

#include <string>

#include "Source/Core/Events/EventBase.h"

namespace game {

// A request for a hint on a currency panel (view bus). Nothing publishes or answers it yet.
class EventRequestShowHintOnCurrencyPanel : public EventBase {
public:
    std::string CurrencyPanelId;
};

}  // namespace game
