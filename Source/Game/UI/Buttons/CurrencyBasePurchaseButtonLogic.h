#pragma once

#include <cstdint>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/UI/Buttons/BasePurchaseButtonLogic.h"

namespace game {

// Prices in a currency. The balance is the game's mirrored wallet (ViewVars.Currencies, 0 for a currency
// not listed); every change of any currency there refreshes the button.
class CurrencyBasePurchaseButtonLogic : public BasePurchaseButtonLogic {
public:
    ~CurrencyBasePurchaseButtonLogic() override;

    int32_t FontIconIndex() const override;
    int32_t GetCurrencyIndex() const { return FontIconIndex(); }
    // Listens once, however often it is asked.
    void Subscribe() override;
    void Unsubscribe() override;
    bool IsEnough() const override;
    const UIPurchaseTextColor* GetPurchaseTextColor(const PurchaseButtonState& state) const override;
    void Set(int32_t type, int32_t cost) override;

    CurrencyType PriceType() const { return _priceType; }

private:
    void CurrencyValueChanged(const CurrencyType& type, const int64_t& value);

    CurrencyType _priceType = CurrencyType::Soft;
    bool _subscribed = false;
};

}  // namespace game
