/*
 * Keeps the currency balances in step across the wallet lookup, ViewVars, the event bus, analytics
 * and the progress record. Loading a record goes through SetCurrencyUntracked, while gains and
 * payments go through ModifyCurrency, which also reports and records them. Init must run first,
 * because it fills the lookup that every balance query and change uses.
 */
#include "Source/Game/Logic/CurrencySystem.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/EventCurrencyChanged.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"

namespace game {

void CurrencySystem::Init() {
    Service::Init();
    _progressService = Get::Service<ProgressService>();
    _analyticsService = Get::Service<AnalyticsService>();
    // The lookup is filled before the subscription, so a loaded record finds its entries ready.
    _lookup.Fill(Get::ViewVars().Currencies);
    Subscribe<EventProgressLoaded>([this](const EventProgressLoaded& event) { OnProgressLoaded(event); });
}

// Each currency on its own: a record that lacks one keeps the other, and the missing one starts at 0 rather
// than at whatever the next change would make of it.
void CurrencySystem::OnProgressLoaded(const EventProgressLoaded& event) {
    if (!event.Progress) {
        engine::Log::Warning("The progress was announced without a record; the currencies stay as they are");
        return;
    }
    for (CurrencyType type : WalletMath::MembersInUnsignedOrder<CurrencyType>()) {
        const int32_t* saved = event.Progress->Currencies.Find(type);
        if (!saved) {
            engine::Log::Warning(
                fmt::format("The progress holds no {} currency balance; it is read as 0", EnumToName(type)));
        }
        // Untracked, because restoring a balance is not income. A record with Soft 120 and no Hard
        // gives balances of 120 and 0.
        SetCurrencyUntracked(type, saved ? *saved : 0);
    }
}

int64_t CurrencySystem::GetCurrency(CurrencyType type) const {
    return _lookup.Get(type);
}

bool CurrencySystem::IsEnoughCurrency(CurrencyType type, int64_t price) const {
    return _lookup.IsEnough(type, price);
}

bool CurrencySystem::TryWasteCurrency(CurrencyType type, int32_t price, OperationSourceType source) {
    if (!IsEnoughCurrency(type, price)) {
        return false;
    }
    ModifyCurrency(type, WalletMath::Negate(price), source);
    return true;
}

void CurrencySystem::ModifyCurrency(CurrencyType type, int32_t modifier, OperationSourceType source) {
    if (AnalyticsEvents* analytics = _analyticsService ? _analyticsService->Events.get() : nullptr) {
        // A modifier of 0 counts as an outcome of 0. An outcome is reported as a positive amount:
        // -5 becomes 5. Widening comes before the negation because the lowest 32-bit value has no
        // positive 32-bit counterpart.
        if (modifier >= 1) {
            analytics->CurrencyIncome(type, modifier, source);
        } else {
            analytics->CurrencyOutcome(type, -static_cast<int64_t>(modifier), source);
        }
    }
    // The sum stops at the 32-bit limits, while analytics and CurrencyValueChanged receive the
    // modifier as requested. At 2147483640 a modifier of 20 gives 2147483647, yet 20 is announced.
    const int32_t balance = WalletMath::Add(_lookup.Get(type), modifier);
    const int32_t previous = _lookup.Write(Get::ViewVars().Currencies, type, balance);
    Publish(EventCurrencyChanged(type, balance, previous));
    CurrencyValueChanged.Invoke(type, static_cast<int64_t>(modifier));
    // Without a progress record the change still takes effect in ViewVars and is announced; it is
    // just not kept for the next save.
    if (ProgressData* progress = _progressService ? _progressService->ProgressData() : nullptr) {
        progress->Currencies.Set(type, balance);
    }
}

void CurrencySystem::SetCurrencyUntracked(CurrencyType type, int32_t value) {
    const int32_t previous = _lookup.Write(Get::ViewVars().Currencies, type, value);
    Publish(EventCurrencyChanged(type, value, previous));
}

}  // namespace game
