/*
 * Stores a price, turns it into label text and raises UpdateButton so that the owning button
 * refreshes.
 */
#include "Source/Game/UI/Buttons/BasePurchaseButtonLogic.h"

#include <fmt/format.h>

#include "Source/Utils/StringUtils.h"

namespace game {

void BasePurchaseButtonLogic::Set(int32_t, int32_t cost) {
    PriceAmount = cost;
    NotifyUpdateButton();
}

// With glyph 3 and a price of 0 the icon form reads "<sprite=3> Free".
std::string BasePurchaseButtonLogic::GetCurrencyText(bool useIcon) const {
    std::string amount = PriceAmount == 0 ? std::string("Free") : StringUtils::GetNumberWithSpaces(PriceAmount, 0);
    if (useIcon) {
        return fmt::format("<sprite={0}> {1}", FontIconIndex(), amount);
    }
    return amount;
}

void BasePurchaseButtonLogic::NotifyUpdateButton() {
    if (UpdateButton.HasListeners()) {
        UpdateButton.Invoke();
    }
}

}  // namespace game
