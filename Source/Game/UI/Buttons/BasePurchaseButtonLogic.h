#pragma once

#include <cstdint>
#include <string>

#include "Source/Core/Event.h"
#include "Source/Game/UI/Buttons/ButtonStates.h"

namespace game {

// Decides for a purchase button whether the player can pay and what its price reads.
class BasePurchaseButtonLogic {
public:
    virtual ~BasePurchaseButtonLogic() = default;

    // The owning button's refresh is added here.
    Event<> UpdateButton;
    int32_t PriceAmount = 0;

    // The glyph of the price's currency in the text's sprite sheet.
    virtual int32_t FontIconIndex() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual bool IsEnough() const = 0;
    // The price colours of the state for this price's currency, or nullptr.
    virtual const UIPurchaseTextColor* GetPurchaseTextColor(const PurchaseButtonState& state) const = 0;
    // PriceAmount = cost, then the refresh; the type is the concrete logic's.
    virtual void Set(int32_t type, int32_t cost);
    // "Free" for a price of 0, else the amount grouped by spaces; with the icon "<sprite={0}> {1}".
    virtual std::string GetCurrencyText(bool useIcon) const;

    void NotifyUpdateButton();
};

}  // namespace game
