/*
 * Drives the button from a price logic object that it owns. Set chooses the logic and gives it a
 * price, the logic's UpdateButton event calls back here, and UpdateButton turns affordability and
 * the lock into a look and clickability. Enabling and disabling the button switch the logic's
 * listening on and off, and destroying it drops the logic.
 */
#include "Source/Game/UI/Buttons/PurchaseButton.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Game/UI/Buttons/CurrencyBasePurchaseButtonLogic.h"
#include "Source/Game/UI/UiFormat.h"

namespace game {

ZK_REGISTER_COMPONENT(PurchaseButton);

void PurchaseButton::Set(CurrencyType type, int32_t cost) {
    // A logic of this type is kept with its handler and subscriptions, so a repeated Set changes
    // just the price and the text.
    SetNewLogic<CurrencyBasePurchaseButtonLogic>();
    _currentLogic->Set(static_cast<int32_t>(type), cost);
    if (engine::TextLabel* text = _priceText.Get()) {
        text->SetText(UiFormat::Apply(_priceFormat, _currentLogic->GetCurrencyText(_useIcon)));
    }
}

void PurchaseButton::UpdateButton() {
    // With _activeButtonWhenNEC the balance is not asked, so even a button without a logic takes
    // this branch; IsLocked still overrides it below.
    bool enough = _activeButtonWhenNEC || (_currentLogic && _currentLogic->IsEnough());
    if (enough) {
        SetIsActiveVisualState(!IsLocked);
        if (_disableButton) {
            SetInteractable(!IsLocked);
        }
    } else {
        SetIsActiveVisualState(false);
        // With _disableButton off, clickability stays as it was and a lack of funds changes the
        // look alone.
        if (_disableButton) {
            SetInteractable(false);
        }
    }
}

bool PurchaseButton::IsEnoughCurrency() const {
    return _currentLogic && _currentLogic->IsEnough();
}

void PurchaseButton::ApplyVisualState(const PurchaseButtonState* state) {
    if (!state) {
        return;
    }
    TapAndHoldButton<PurchaseButtonState>::ApplyVisualState(state);
    if (!_currentLogic) {
        return;
    }
    const UIPurchaseTextColor* entry = _currentLogic->GetPurchaseTextColor(*state);
    if (entry) {
        if (engine::TextLabel* text = entry->Text.Get()) {
            // The balance is asked again here, so the colour follows affordability even when
            // _activeButtonWhenNEC keeps the active look.
            bool notEnough = _useNotEnoughColor && !_currentLogic->IsEnough();
            text->SetColor(notEnough ? entry->NotEnoughColor : entry->DefaultColor);
        }
    }
}

void PurchaseButton::DropLogic() {
    if (_currentLogic) {
        // The binding must name the same method and object as the one added in SetNewLogic, or the
        // handler would not be found.
        _currentLogic->UpdateButton.Remove(Action<>::Bind<&PurchaseButton::UpdateButton>(this));
        _currentLogic->Unsubscribe();
        _currentLogic.reset();
    }
}

void PurchaseButton::OnEnable() {
    TapAndHoldButton<PurchaseButtonState>::OnEnable();
    if (_currentLogic) {
        _currentLogic->Subscribe();
    }
}

void PurchaseButton::OnDisable() {
    TapAndHoldButton<PurchaseButtonState>::OnDisable();
    if (_currentLogic) {
        _currentLogic->Unsubscribe();
    }
}

void PurchaseButton::OnDestroy() {
    DropLogic();
    TapAndHoldButton<PurchaseButtonState>::OnDestroy();
}

void PurchaseButton::Fields(engine::FieldVisitor& visitor) {
    TapAndHoldButton<PurchaseButtonState>::Fields(visitor);
    visitor.Field("IsLocked", IsLocked);
    visitor.Field("_priceFormat", _priceFormat);
    visitor.Field("_priceText", _priceText);
    visitor.Field("_useIcon", _useIcon);
    visitor.Field("_disableButton", _disableButton);
    visitor.Field("_useNotEnoughColor", _useNotEnoughColor);
    visitor.Field("_activeButtonWhenNEC", _activeButtonWhenNEC);
}

}  // namespace game
