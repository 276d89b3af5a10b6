#pragma once

#include "Source/Core/Events/EventBase.h"
#include "Source/Game/Logic/CurrencyType.h"

namespace game {

// A currency widget asks for the tooltip of its currency.
class EventShowCurrencyInfoTooltip : public EventBase {
public:
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
};

}  // namespace game
