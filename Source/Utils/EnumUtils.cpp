/*
 * Pure lookups over the game's enumerations: two yes/no tests and one that scales a stat for
 * display before formatting it in the current culture. They share no state.
 */
#include "Source/Utils/EnumUtils.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

bool EnumUtils::IsDefaultLevel(LevelType type) {
    return type == LevelType::Default || type == LevelType::BossLevel;
}

std::string EnumUtils::GetStatStringValue(StatType type, float value) {
    const CultureInfo& culture = CultureInfo::Current();
    switch (type) {
        case StatType::Health:
            return culture.FormatNumber(value, 0);
        case StatType::MoveSpeed:
            // With one decimal, a move speed of 1.234 reads as 123.4, and a projectile speed of
            // 1.234 reads as 12.3 below.
            return culture.FormatNumber(value * 100.f, 1);
        case StatType::ProjectileSpeed:
            return culture.FormatNumber(value * 10.f, 1);
        default:
            return culture.FormatNumber(value, 2);
    }
}

bool EnumUtils::IsMeleeUnit(UnitType type) {
    // There is no default case, so a compiler with switch warnings on can point out a unit type
    // added later.
    switch (type) {
        case UnitType::Rooster:
        case UnitType::Swordsman:
        case UnitType::Boarman:
            return true;
        case UnitType::Archer:
        case UnitType::Mage:
        case UnitType::Cannon:
            return false;
    }
    // An enumeration value without a name is written as its number.
    engine::Log::Error(fmt::format("Unknown unit type: {}", static_cast<int32_t>(type)));
    return true;
}

}  // namespace game
