#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "Engine/Scene/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/UI/Buttons/BasePurchaseButtonLogic.h"
#include "Source/Game/UI/Buttons/ButtonStates.h"
#include "Source/Game/UI/Buttons/TapAndHoldButton.h"

namespace game {

// A button that shows a price, takes its inactive look (and, with _disableButton, stops being clickable)
// while the player cannot pay or it is locked, and colours the price by affordability. It has no logic
// until its first Set; the logic listens to the wallet while the button is enabled.
class PurchaseButton : public TapAndHoldButton<PurchaseButtonState> {
public:
    bool IsLocked = false;

    void Set(CurrencyType type, int32_t cost);
    // Keeps a logic of exactly T, else replaces the logic with a new T (listening at once).
    template <class T>
    void SetNewLogic() {
        if (_currentLogic && typeid(*_currentLogic) == typeid(T)) {
            return;
        }
        DropLogic();
        _currentLogic = std::make_unique<T>();
        _currentLogic->UpdateButton.Add(Action<>::Bind<&PurchaseButton::UpdateButton>(this));
        _currentLogic->Subscribe();
    }
    void UpdateButton();
    bool IsEnoughCurrency() const;
    BasePurchaseButtonLogic* CurrentLogic() const { return _currentLogic.get(); }

    // A missing state is skipped quietly; the price text is then recoloured by affordability.
    void ApplyVisualState(const PurchaseButtonState* state) override;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropLogic();

    std::string _priceFormat = "{0}";
    engine::Ref<engine::TextLabel> _priceText;
    // "If 'TRUE' icon will be used from font atlas"
    bool _useIcon = true;
    bool _disableButton = true;
    bool _useNotEnoughColor = false;
    bool _activeButtonWhenNEC = false;
    std::unique_ptr<BasePurchaseButtonLogic> _currentLogic;
};

}  // namespace game
