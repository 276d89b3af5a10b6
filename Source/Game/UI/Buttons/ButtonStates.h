#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/TokenType.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// The colour a state gives a text or an icon of the button.
struct UITextColor {
    engine::Ref<engine::TextLabel> Text;
    engine::Ref<engine::Image> Icon;
    engine::Color DefaultColor = engine::Color::White();

    void Fields(engine::FieldVisitor& visitor);
};

// One authored look of a button: its back sprite and the colours of its texts and icons.
struct ExtendedButtonState {
    engine::AssetRef<engine::Sprite> BackSprite;
    std::vector<UITextColor> TextColors;

    void Fields(engine::FieldVisitor& visitor);
};

// The colours of a price text, by whether the player can pay.
struct UIPurchaseTextColor {
    engine::Ref<engine::TextLabel> Text;
    engine::Color DefaultColor = engine::Color::White();
    engine::Color NotEnoughColor{0.933f, 0.294f, 0.168f, 1.0f};

    void Fields(engine::FieldVisitor& visitor);
};

struct UICurrencyTextColor : UIPurchaseTextColor {
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;

    void Fields(engine::FieldVisitor& visitor);
};

struct UITokenTypeTextColor : UIPurchaseTextColor {
    // A token kind; the field bears this name.
    TokenType CurrencyType = TokenType::GearShard;

    void Fields(engine::FieldVisitor& visitor);
};

// The look of a purchase button, with its price colours. "Override text color setting in this state."
struct PurchaseButtonState : ExtendedButtonState {
    std::vector<UICurrencyTextColor> CurrencyTextColors;
    std::vector<UITokenTypeTextColor> TokenTextColors;

    void Fields(engine::FieldVisitor& visitor);
};

}  // namespace game
