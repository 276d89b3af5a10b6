/*
 * Hands the three colour lists to the visitor, each under its member name.
 */
#include "Source/Settings/ColorSettings.h"

namespace game {

void ColorSettings::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("RarityColor", RarityColor);
    visitor.Field("CurrencyColor", CurrencyColor);
    visitor.Field("TokenColor", TokenColor);
}

}  // namespace game
