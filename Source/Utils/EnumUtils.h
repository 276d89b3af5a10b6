#pragma once

#include <string>

#include "Source/Economy/LevelType.h"
#include "Source/Game/Battle/StatType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// Small tests and texts of the game's enumerations.
class EnumUtils {
public:
    // Default and boss levels.
    static bool IsDefaultLevel(LevelType type);
    // A stat's value as the interface shows it, in the device's current culture: health "N0", move speed
    // times 100 "N1", projectile speed times 10 "N1", the others "N2".
    static std::string GetStatStringValue(StatType type, float value);
    // Rooster, Swordsman and Boarman; an unknown type is logged and counts as melee.
    static bool IsMeleeUnit(UnitType type);
};

}  // namespace game
