#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math/Color.h"

namespace engine {

// One drawn element of a text: a character (UTF-8, as written) or an inline sprite glyph.
struct TextGlyph {
    std::string Character;
    // The sprite's index in the text's sprite sheet; -1 for a character.
    int SpriteIndex = -1;
    // The colour a <color> tag gives it; none: the label's colour.
    std::optional<Color> TagColor;
    // The size a <size> tag gives it; none: the label's size.
    std::optional<float> TagSize;

    bool IsSprite() const { return SpriteIndex >= 0; }
    bool IsSpace() const { return Character == " "; }
    bool IsNewLine() const { return Character == "\n"; }
};

// The rich-text subset the game writes: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size> (N in the label's units), and <sprite=N> for an inline sprite glyph. Tags nest. A tag
// that is malformed or unknown, and a closing tag without its opening, is shown as written.
class RichText {
public:
    RichText() = delete;

    static std::vector<TextGlyph> Parse(std::string_view text, bool richText = true);
    // The characters without the tags (sprite glyphs left out).
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
