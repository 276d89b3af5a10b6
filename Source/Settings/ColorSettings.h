/*
 * Holds three lists of colour rows, each row pairing an enumeration key with its colours. The
 * settings asset passes its lists to a field visitor, and each row type has its own Fields for its
 * members. Nothing here keeps keys unique or makes a list cover every enumeration value.
 */
#pragma once

#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Settings/SettingsScriptableObject.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/RarityType.h"
#include "Source/Game/Logic/TokenType.h"

namespace game {

struct RarityColorData {
    // The member hides the enumeration of the same name inside the struct, so the type needs its
    // game:: prefix. A new row starts as Common.
    game::RarityType RarityType = game::RarityType::Common;
    engine::Color OutlineColor;
    engine::Color BackColor;
    engine::Color GlowColor;

    void Fields(engine::FieldVisitor& v) {
        v.Field("RarityType", RarityType);
        v.Field("OutlineColor", OutlineColor);
        v.Field("BackColor", BackColor);
        v.Field("GlowColor", GlowColor);
    }
};

struct CurrencyColorData {
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    engine::Color BackColor;

    void Fields(engine::FieldVisitor& v) {
        v.Field("CurrencyType", CurrencyType);
        v.Field("BackColor", BackColor);
    }
};

struct TokenColorData {
    game::TokenType TokenType = game::TokenType::GearShard;
    engine::Color BackColor;

    void Fields(engine::FieldVisitor& v) {
        v.Field("TokenType", TokenType);
        v.Field("BackColor", BackColor);
    }
};

// Colours by rarity, currency and token.
class ColorSettings : public SettingsScriptableObject<ColorSettings> {
public:
    static constexpr const char* MenuEntry = "Settings/ColorSettings";

    // These are plain lists, so row order is kept and duplicate keys can occur.
    std::vector<RarityColorData> RarityColor;
    std::vector<CurrencyColorData> CurrencyColor;
    std::vector<TokenColorData> TokenColor;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
