#pragma once

#include <string>
#include <string_view>

#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/UnitType.h"

namespace game {

// Glyph numbers of the icons in the text sprite sheet, for "<sprite={0}>" tags; -1 where there is none.
class FontUtils {
public:
    static int GetIconIdForCurrency(CurrencyType currency);
    static int GetIconIdForResource(ResourceType resource);
    static int GetIconIdForUnit(UnitType unit);

    // The message in the colour of what the player cannot afford.
    static std::string AddNotEnoughColorTag(std::string_view message);
};

}  // namespace game
