/*
 * Fixed tables turn currencies, resources and unit types into icon numbers, and a helper wraps a
 * message in a colour tag. Nothing is kept between calls.
 */
#include "Source/Utils/FontUtils.h"

namespace game {

int FontUtils::GetIconIdForCurrency(CurrencyType currency) {
    // Soft is the one currency with an icon, so the caller has to handle -1.
    return currency == CurrencyType::Soft ? 2 : -1;
}

int FontUtils::GetIconIdForResource(ResourceType resource) {
    switch (resource) {
        case ResourceType::Water:
            return 0;
        case ResourceType::Wood:
            return 5;
        case ResourceType::Iron:
            return 6;
        default:
            return -1;
    }
}

int FontUtils::GetIconIdForUnit(UnitType unit) {
    switch (unit) {
        case UnitType::Rooster:
            return 3;
        case UnitType::Swordsman:
            return 7;
        case UnitType::Boarman:
            return 8;
        case UnitType::Archer:
            return 4;
        case UnitType::Mage:
            return 9;
        case UnitType::Cannon:
            return 1;
        default:
            return -1;
    }
}

std::string FontUtils::AddNotEnoughColorTag(std::string_view message) {
    // The message is copied unescaped, so tags inside it end up nested in the colour tag.
    return "<color=#FF6969>" + std::string(message) + "</color>";
}

}  // namespace game
