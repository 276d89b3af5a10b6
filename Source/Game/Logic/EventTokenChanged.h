/*
 * Keeps balance changes keyed by TokenType apart from other kinds by class.
 */
#pragma once

#include "Source/Game/Logic/EventBalanceChanged.h"
#include "Source/Game/Logic/TokenType.h"

namespace game {

class EventTokenChanged : public EventBalanceChanged<TokenType> {
public:
    using EventBalanceChanged::EventBalanceChanged;
};

}  // namespace game
