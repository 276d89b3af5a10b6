/*
 * Decides whether a price in one currency can be paid and refreshes the button when balances
 * change. Subscribe listens to both the wallet system and the Currencies dictionary of the view
 * vars, tracking each separately so that repeated calls add no second listener. The destructor
 * unsubscribes, because both sources hold actions bound to this object.
 */
#include "Source/Game/UI/Buttons/CurrencyBasePurchaseButtonLogic.h"

#include "Source/Core/Action.h"
#include "Source/Game/Get.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/ViewVars.h"
#include "Source/Utils/FontUtils.h"

namespace game {

namespace {

using Handler = Action<const CurrencyType&, const int64_t&>;
using WalletHandler = Action<CurrencyType, int64_t>;

}  // namespace

CurrencyBasePurchaseButtonLogic::~CurrencyBasePurchaseButtonLogic() {
    Unsubscribe();
}

game::CurrencySystem* CurrencyBasePurchaseButtonLogic::CurrencySystem() const {
    // Asked of the locator each time (one lookup), so a wallet that has stopped is never reached.
    return Get::Service<game::CurrencySystem>();
}

int32_t CurrencyBasePurchaseButtonLogic::FontIconIndex() const {
    return FontUtils::GetIconIdForCurrency(_priceType);
}

void CurrencyBasePurchaseButtonLogic::Subscribe() {
    // If no wallet runs yet, only the dictionary is followed, and a later Subscribe can still add
    // the wallet.
    if (!_subscribedSystem) {
        if (game::CurrencySystem* wallet = CurrencySystem()) {
            wallet->CurrencyValueChanged.Add(
                WalletHandler::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
            _subscribedSystem = wallet;
        }
    }
    if (!_subscribedMirror) {
        Get::ViewVars().Currencies.KeyModified.Add(
            Handler::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
        _subscribedMirror = true;
    }
}

void CurrencyBasePurchaseButtonLogic::Unsubscribe() {
    if (_subscribedSystem) {
        // Only from the wallet that runs now: one that has gone holds no listener to remove.
        if (_subscribedSystem == Get::Service<game::CurrencySystem>()) {
            _subscribedSystem->CurrencyValueChanged.Remove(
                WalletHandler::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
        }
        _subscribedSystem = nullptr;
    }
    if (_subscribedMirror) {
        Get::ViewVars().Currencies.KeyModified.Remove(
            Handler::Bind<&CurrencyBasePurchaseButtonLogic::CurrencyValueChanged>(this));
        _subscribedMirror = false;
    }
}

bool CurrencyBasePurchaseButtonLogic::IsEnough() const {
    int64_t balance = 0;
    // The wallet's own balance takes precedence; the view vars answer only while no wallet runs.
    if (const game::CurrencySystem* wallet = CurrencySystem()) {
        balance = wallet->GetCurrency(_priceType);
    } else {
        Get::ViewVars().Currencies.TryGetValue(_priceType, balance);
    }
    return balance >= static_cast<int64_t>(PriceAmount);
}

// The first entry for the currency wins. The pointer leads into the given state's list, so it is
// valid only while that list stays unchanged.
const UIPurchaseTextColor* CurrencyBasePurchaseButtonLogic::GetPurchaseTextColor(
    const PurchaseButtonState& state) const {
    for (const UICurrencyTextColor& entry : state.CurrencyTextColors) {
        if (entry.CurrencyType == _priceType) {
            return &entry;
        }
    }
    return nullptr;
}

void CurrencyBasePurchaseButtonLogic::Set(int32_t type, int32_t cost) {
    // The kind is stored before the notification, since a refreshing button may ask for the icon,
    // colour and balance that depend on it.
    _priceType = static_cast<CurrencyType>(type);
    PriceAmount = cost;
    NotifyUpdateButton();
}

// A change of another currency refreshes the button too, as the arguments are not compared with
// _priceType.
void CurrencyBasePurchaseButtonLogic::CurrencyValueChanged(const CurrencyType&, const int64_t&) {
    NotifyUpdateButton();
}

}  // namespace game
