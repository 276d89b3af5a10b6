/*
 * Turns marked-up text into a flat list of glyphs, each carrying the colour and size in force
 * where it stands. Parse makes one pass from left to right with a stack for each of the two
 * styles; an opening tag pushes, its closing tag pops, and the top applies. StripTags runs the
 * same parse, so both agree on what counts as a tag.
 */
#include "Engine/UI/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The lead byte alone gives the length: 0xE2 >> 4 is 0xE, so three bytes. A byte that can't start
// a character counts as one, so the parser still moves on.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" passes, while "12px", "-3" and an infinite value
    // are refused, which leaves the tag shown as written.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<TextGlyph> RichText::Parse(std::string_view text, bool richText) {
    std::vector<TextGlyph> glyphs;
    // Colours and sizes have separate stacks, so their tags may overlap without being properly
    // nested. A tag left open holds to the end of the text.
    std::vector<Color> colors;
    std::vector<float> sizes;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool taken = true;
                if (tag.starts_with("color=")) {
                    std::optional<Color> c = Color::FromHex(tag.substr(6));
                    // The '#' is required here in addition to a colour that parses.
                    if (c && tag.size() > 6 && tag[6] == '#') {
                        colors.push_back(*c);
                    } else {
                        taken = false;
                    }
                } else if (tag == "/color") {
                    taken = !colors.empty();
                    if (taken) {
                        colors.pop_back();
                    }
                } else if (tag.starts_with("size=")) {
                    std::optional<float> size = ParseNumber(tag.substr(5));
                    taken = size.has_value();
                    if (taken) {
                        sizes.push_back(*size);
                    }
                } else if (tag == "/size") {
                    taken = !sizes.empty();
                    if (taken) {
                        sizes.pop_back();
                    }
                } else if (tag.starts_with("sprite=")) {
                    std::optional<int> index = ParseIndex(tag.substr(7));
                    taken = index.has_value();
                    if (taken) {
                        TextGlyph g;
                        g.SpriteIndex = *index;
                        if (!colors.empty()) {
                            g.TagColor = colors.back();
                        }
                        if (!sizes.empty()) {
                            g.TagSize = sizes.back();
                        }
                        glyphs.push_back(std::move(g));
                    }
                } else {
                    taken = false;
                }
                // A tag that is not taken falls through, and only its '<' is emitted; scanning
                // resumes at the next character. In "<b<size=20>" the '<' and 'b' are shown, and
                // the size tag after them still works.
                if (taken) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The cap keeps a character cut off at the end of the text from reaching past it.
        size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        TextGlyph g;
        g.Character = std::string(text.substr(i, length));
        if (!colors.empty()) {
            g.TagColor = colors.back();
        }
        if (!sizes.empty()) {
            g.TagSize = sizes.back();
        }
        glyphs.push_back(std::move(g));
        i += length;
    }
    return glyphs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextGlyph& g : Parse(text, true)) {
        // A sprite glyph has an empty Character and so adds nothing.
        out += g.Character;
    }
    return out;
}

}  // namespace engine
