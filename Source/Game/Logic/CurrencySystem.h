#pragma once

#include <cstdint>

#include "Source/Core/Event.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/OperationSourceType.h"
#include "Source/Game/Logic/WalletLookup.h"

namespace game {

class ProgressService;
class AnalyticsService;
class EventProgressLoaded;

// The soft and hard currency balances. Every change is mirrored into ViewVars.Currencies and announced by
// EventCurrencyChanged on the service bus; a tracked change also reaches analytics, CurrencyValueChanged and
// the progress record (which is written with its next save). Balances are 32-bit and may be negative; a
// change that would pass the 32-bit limits stops at them.
class CurrencySystem : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 200};

    // The currency and the modifier of every tracked change.
    Event<CurrencyType, int64_t> CurrencyValueChanged;

    void Init() override;

    int64_t GetCurrency(CurrencyType type) const;
    // A negative price counts as 0.
    bool IsEnoughCurrency(CurrencyType type, int64_t price) const;
    // Pays the price by ModifyCurrency when it is affordable; returns whether it paid.
    bool TryWasteCurrency(CurrencyType type, int32_t price, OperationSourceType source);
    void ModifyCurrency(CurrencyType type, int32_t modifier, OperationSourceType source);
    // Sets the balance without analytics, CurrencyValueChanged or a change of the progress record.
    void SetCurrencyUntracked(CurrencyType type, int32_t value);

private:
    void OnProgressLoaded(const EventProgressLoaded& event);

    WalletLookup<CurrencyType> _lookup{"currency"};
    ProgressService* _progressService = nullptr;
    AnalyticsService* _analyticsService = nullptr;
};

}  // namespace game
