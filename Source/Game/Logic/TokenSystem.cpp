/*
 * Keeps token balances in a lookup, mirrored into the view variables and the progress record.
 * Loading fills the lookup from the record, while ModifyToken and SetTokenUntracked write all
 * three places and then publish the change. Init fetches the services first, since the later calls
 * work through them.
 */
#include "Source/Game/Logic/TokenSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/EventTokenChanged.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"

namespace game {

void TokenSystem::Init() {
    Service::Init();
    _progressStorage = Get::Service<ProgressService>();
    _analyticsService = Get::Service<AnalyticsService>();
    _lookup.Fill(Get::ViewVars().Tokens);
    Subscribe<EventProgressLoaded>([this](const EventProgressLoaded& event) { OnProgressLoaded(event); });
}

void TokenSystem::OnProgressLoaded(const EventProgressLoaded& event) {
    if (!event.Progress) {
        engine::Log::Warning("The progress was announced without a record; the tokens stay as they are");
        return;
    }
    // Only the kinds in the record are overwritten; others keep their value. No change event is
    // published for loaded balances.
    for (const auto& [type, value] : event.Progress->Tokens) {
        _lookup.Set(type, value);
        _lookup.Mirror(Get::ViewVars().Tokens, type, value);
    }
}

int32_t TokenSystem::GetToken(TokenType type) const {
    return _lookup.Get(type);
}

bool TokenSystem::IsEnoughTokens(TokenType type, int32_t price) const {
    return _lookup.IsEnough(type, price);
}

bool TokenSystem::TryWasteToken(TokenType type, int32_t price, OperationSourceType source) {
    if (!IsEnoughTokens(type, price)) {
        return false;
    }
    ModifyToken(type, WalletMath::Negate(price), source);
    return true;
}

void TokenSystem::ModifyToken(TokenType type, int32_t modifier, OperationSourceType source) {
    // Reports the requested amount before the balance is limited: with 5 tokens and a modifier of
    // -8, the outcome is 8 and the balance 0. A modifier of 0 counts as an outcome of 0.
    if (AnalyticsEvents* analytics = _analyticsService ? _analyticsService->Events.get() : nullptr) {
        if (modifier >= 1) {
            analytics->CustomCurrencyIncome(type, modifier, source);
        } else {
            analytics->CustomCurrencyOutcome(type, WalletMath::Negate(modifier), source);
        }
    }
    const int32_t balance = std::max(WalletMath::Add(_lookup.Get(type), modifier), 0);
    const int32_t previous = _lookup.Write(Get::ViewVars().Tokens, type, balance);
    WriteProgress(type, balance);
    Publish(EventTokenChanged(type, balance, previous));
    TokenValueChanged.Invoke(type, modifier);
}

// Bypasses analytics and TokenValueChanged, and asks for a save at once, which ModifyToken leaves
// to others.
void TokenSystem::SetTokenUntracked(TokenType type, int32_t value) {
    const int32_t previous = _lookup.Write(Get::ViewVars().Tokens, type, value);
    WriteProgress(type, value);
    Publish(EventTokenChanged(type, value, previous));
    if (_progressStorage) {
        _progressStorage->SaveProgress(false);
    }
}

void TokenSystem::WriteProgress(TokenType type, int32_t balance) {
    // Without a service or a loaded record the write is skipped, and the balance stays in the
    // lookup and view variables only.
    if (ProgressData* progress = _progressStorage ? _progressStorage->ProgressData() : nullptr) {
        progress->Tokens.Set(type, balance);
    }
}

}  // namespace game
