#pragma once

#include <string>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/UI/Buildings/CostWidget.h"

namespace game {

struct CurrencyCostTraits {
    static std::string IconOf(CurrencyType type);
    static ObservableDictionary<CurrencyType, int64_t>& Balances();
};

// The price in one currency ("Prefabs/UI/CurrencyCostWidget"), in the warning colour while the balance is
// below it.
class CurrencyCostWidget : public CostWidget<CurrencyType, CurrencyCostTraits> {
public:
    void SetCurrencyCostData(CurrencyType type, int32_t cost) { SetCostData(type, cost); }
};

}  // namespace game
