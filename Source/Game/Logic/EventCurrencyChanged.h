/*
 * Carries balance changes keyed by CurrencyType, as a class subscribers can name.
 */
#pragma once

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/EventBalanceChanged.h"

namespace game {

class EventCurrencyChanged : public EventBalanceChanged<CurrencyType> {
public:
    using EventBalanceChanged::EventBalanceChanged;
};

}  // namespace game
