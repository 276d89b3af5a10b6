/*
 * Names the fields of the button look structs to a FieldVisitor. Each derived struct passes on its
 * base's fields first and then adds its own. Fields is not virtual in these structs, so a visit
 * through a base reference would miss the derived fields.
 */
#include "Source/Game/UI/Buttons/ButtonStates.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void UITextColor::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    visitor.Field("Icon", Icon);
    visitor.Field("DefaultColor", DefaultColor);
}

void ExtendedButtonState::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("BackSprite", BackSprite);
    visitor.Field("TextColors", TextColors);
}

void UIPurchaseTextColor::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    visitor.Field("DefaultColor", DefaultColor);
    visitor.Field("NotEnoughColor", NotEnoughColor);
}

void UICurrencyTextColor::Fields(engine::FieldVisitor& visitor) {
    UIPurchaseTextColor::Fields(visitor);
    visitor.Field("CurrencyType", CurrencyType);
}

void UITokenTypeTextColor::Fields(engine::FieldVisitor& visitor) {
    UIPurchaseTextColor::Fields(visitor);
    // The same field name as in UICurrencyTextColor, but the value here is a TokenType.
    visitor.Field("CurrencyType", CurrencyType);
}

void PurchaseButtonState::Fields(engine::FieldVisitor& visitor) {
    ExtendedButtonState::Fields(visitor);
    visitor.Field("CurrencyTextColors", CurrencyTextColors);
    visitor.Field("TokenTextColors", TokenTextColors);
}

}  // namespace game
