#pragma once

#include <cstdint>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/UI/Buttons/BasePurchaseButtonLogic.h"

namespace game {

class CurrencySystem;

// Prices in a currency. The balance is the wallet's (CurrencySystem, looked up on first use); the button is
// refreshed by every change of any currency that the wallet announces (CurrencyValueChanged) and by every
// change of the view's mirror (ViewVars.Currencies), so a change announced by both refreshes it twice.
// Without a running wallet (a screen shown before the services start, a test of the interface alone) the
// balance is the mirror's, 0 for a currency not listed there.
class CurrencyBasePurchaseButtonLogic : public BasePurchaseButtonLogic {
public:
    ~CurrencyBasePurchaseButtonLogic() override;

    int32_t FontIconIndex() const override;
    int32_t GetCurrencyIndex() const { return FontIconIndex(); }
    // Listens once to each source, however often it is asked.
    void Subscribe() override;
    void Unsubscribe() override;
    bool IsEnough() const override;
    const UIPurchaseTextColor* GetPurchaseTextColor(const PurchaseButtonState& state) const override;
    void Set(int32_t type, int32_t cost) override;

    CurrencyType PriceType() const { return _priceType; }
    // The running wallet, or nullptr.
    game::CurrencySystem* CurrencySystem() const;

private:
    void CurrencyValueChanged(const CurrencyType& type, const int64_t& value);

    CurrencyType _priceType = CurrencyType::Soft;
    // The wallet whose event this logic listens to, and whether it listens to the mirror.
    game::CurrencySystem* _subscribedSystem = nullptr;
    bool _subscribedMirror = false;
};

}  // namespace game
