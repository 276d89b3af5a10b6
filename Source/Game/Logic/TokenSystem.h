#pragma once

#include <cstdint>

#include "Source/Core/Event.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Logic/OperationSourceType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/WalletLookup.h"

namespace game {

class ProgressService;
class AnalyticsService;
class EventProgressLoaded;

// The meta token balances. Every change is mirrored into ViewVars.Tokens and the progress record and
// announced by EventTokenChanged on the service bus. A tracked change never leaves a balance below 0; a
// change that would pass the 32-bit limit stops at it.
class TokenSystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 100};

    // The token and the modifier of every tracked change.
    Event<TokenType, int32_t> TokenValueChanged;

    void Init() override;

    int32_t GetToken(TokenType type) const;
    // A negative price counts as 0.
    bool IsEnoughTokens(TokenType type, int32_t price) const;
    bool TryWasteToken(TokenType type, int32_t price, OperationSourceType source);
    void ModifyToken(TokenType type, int32_t modifier, OperationSourceType source);
    // Sets the balance as it is given (not held at 0), without analytics or TokenValueChanged, and asks for
    // a progress save.
    void SetTokenUntracked(TokenType type, int32_t value);

private:
    void OnProgressLoaded(const EventProgressLoaded& event);
    void WriteProgress(TokenType type, int32_t balance);

    WalletLookup<TokenType> _lookup{"token"};
    ProgressService* _progressStorage = nullptr;
    AnalyticsService* _analyticsService = nullptr;
};

}  // namespace game
