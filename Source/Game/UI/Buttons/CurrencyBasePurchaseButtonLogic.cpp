#include "Source/Game/UI/Buttons/CurrencyBasePurchaseButtonLogic.h"

#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"
#include "Source/Utils/FontUtils.h"

namespace game {


CurrencyBasePurchaseButtonLogic::~CurrencyBasePurchaseButtonLogic() {
    // The wallet outlives any button.
    Unsubscribe();
}

int32_t CurrencyBasePurchaseButtonLogic::FontIconIndex() const {
    return FontUtils::GetIconIdForCurrency(_priceType);
}

void CurrencyBasePurchaseButtonLogic::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    Get::ViewVars().Currencies.KeyModified.Add(
        Action<const CurrencyType&, const int64_t&>::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
}

void CurrencyBasePurchaseButtonLogic::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    Get::ViewVars().Currencies.KeyModified.Remove(
        Action<const CurrencyType&, const int64_t&>::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
}

bool CurrencyBasePurchaseButtonLogic::IsEnough() const {
    int64_t balance = 0;
    Get::ViewVars().Currencies.TryGetValue(_priceType, balance);
    return balance >= static_cast<int64_t>(PriceAmount);
}

const UIPurchaseTextColor* CurrencyBasePurchaseButtonLogic::GetPurchaseTextColor(const PurchaseButtonState& state) const {
    for (const UICurrencyTextColor& entry : state.CurrencyTextColors) {
        if (entry.CurrencyType == _priceType) {
            return &entry;
        }
    }
    return nullptr;
}

void CurrencyBasePurchaseButtonLogic::Set(int32_t type, int32_t cost) {
    _priceType = static_cast<CurrencyType>(type);
    PriceAmount = cost;
    NotifyUpdateButton();
}

void CurrencyBasePurchaseButtonLogic::CurrencyValueChanged(const CurrencyType&, const int64_t&) {
    NotifyUpdateButton();
}

}  // namespace game
