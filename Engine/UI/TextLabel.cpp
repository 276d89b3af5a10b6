/*
 * Turns a tagged string into positioned quads and reports the size it would like to have. The text
 * is parsed into glyphs afresh for each query, and Layout groups them into lines of glyph indices
 * with a width and height, which the mesh, the preferred sizes and Lines all build on. Setters
 * mark the label dirty at once; direct writes to Text are found by CheckForChanges, which compares
 * it with the copy in _seenText.
 */
#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <limits>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

ZK_REGISTER_COMPONENT(TextLabel);

void TextLabel::SetText(std::string text) {
    if (text != Text) {
        Text = std::move(text);
        Changed();
    }
}

void TextLabel::SetFontSize(float size) {
    if (size != _fontSize) {
        // Negative sizes are stored as 0, which gives glyphs no width or height.
        _fontSize = std::max(size, 0.0f);
        Changed();
    }
}

void TextLabel::SetAlignment(TextAnchor alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        // Alignment moves the lines without changing their sizes, so the mesh is rebuilt but no
        // new layout is asked for.
        SetVerticesDirty();
    }
}

void TextLabel::SetWordWrapping(bool wrap) {
    if (wrap != _wordWrapping) {
        _wordWrapping = wrap;
        Changed();
    }
}

void TextLabel::SetRichText(bool richText) {
    if (richText != _richText) {
        _richText = richText;
        Changed();
    }
}

void TextLabel::SetLineSpacing(float spacing) {
    if (spacing != _lineSpacing) {
        _lineSpacing = spacing;
        Changed();
    }
}

void TextLabel::Changed() {
    // Recording the text here keeps the next CheckForChanges from reporting the same change a
    // second time.
    _seenText = Text;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextLabel::CheckForChanges() {
    if (Text != _seenText) {
        Changed();
    }
}

float TextLabel::WrapWidth() const {
    // Infinity makes every width test in Layout fail, which leaves newlines as the sole line
    // breaks.
    return _wordWrapping && GetRectTransform() ? GetPixelAdjustedRect().width
                                               : std::numeric_limits<float>::infinity();
}

float TextLabel::GlyphWidth(const TextGlyph& g) const {
    return GlyphSize(g) * (g.IsSprite() ? SpriteWidth : CharacterWidth);
}

// Places whole words greedily. At font size 36 a character is 18 wide, so with maxWidth 100 "ab cd
// ef" reaches 108 after its second space; adding "ef" would make 144, so the line is closed, its
// trailing space is dropped (width 90), and "ef" starts the next line.
std::vector<TextLabel::Line> TextLabel::Layout(const std::vector<TextGlyph>& glyphs, float maxWidth) const {
    // Absorbs rounding in the summed widths, so text in a rectangle of exactly its preferred width
    // does not wrap.
    constexpr float Slack = 1e-3f;
    std::vector<Line> lines(1);
    bool wrapped = false;  // the current line began where the last one was broken
    auto finish = [&](bool breaking) {
        Line& line = lines.back();
        // Trailing spaces take no room.
        while (!line.Glyphs.empty() && glyphs[line.Glyphs.back()].IsSpace()) {
            line.Width -= GlyphWidth(glyphs[line.Glyphs.back()]);
            line.Glyphs.pop_back();
        }
        float tallest = 0;
        for (size_t i : line.Glyphs) {
            tallest = std::max(tallest, GlyphSize(glyphs[i]));
        }
        // A line left without glyphs, such as a blank one, takes its height from the label's font
        // size: 36 * 1.2 = 43.2 at spacing 1.
        line.Height = (line.Glyphs.empty() ? _fontSize : tallest) * LineHeight * _lineSpacing;
        // Must come after the last use of line, since growing the vector may move its elements and
        // leave the reference dangling.
        lines.emplace_back();
        wrapped = breaking;
    };
    auto add = [&](size_t i) {
        lines.back().Glyphs.push_back(i);
        lines.back().Width += GlyphWidth(glyphs[i]);
    };
    size_t i = 0;
    while (i < glyphs.size()) {
        const TextGlyph& g = glyphs[i];
        if (g.IsNewLine()) {
            finish(false);
            ++i;
            continue;
        }
        if (g.IsSpace()) {
            // A broken line does not begin with the space it was broken at.
            if (!(wrapped && lines.back().Glyphs.empty())) {
                add(i);
            }
            ++i;
            continue;
        }
        size_t end = i;
        float width = 0;
        while (end < glyphs.size() && !glyphs[end].IsSpace() && !glyphs[end].IsNewLine()) {
            width += GlyphWidth(glyphs[end]);
            ++end;
        }
        // The check for an empty line keeps an overlong word from leaving a blank line before it.
        // The same check in the loop below puts at least one glyph on each line, even at width 0.
        if (!lines.back().Glyphs.empty() && lines.back().Width + width > maxWidth + Slack) {
            finish(true);
        }
        for (size_t k = i; k < end; ++k) {
            // A word longer than a whole line is broken where it must be.
            if (!lines.back().Glyphs.empty() && lines.back().Width + GlyphWidth(glyphs[k]) > maxWidth + Slack) {
                finish(true);
            }
            add(k);
        }
        i = end;
    }
    finish(false);
    // Each finish opens a following line, so the last one is surplus. Empty text still yields one
    // empty line.
    lines.pop_back();
    return lines;
}

std::string TextLabel::ParsedText() const {
    std::string out;
    for (const TextGlyph& g : Glyphs()) {
        out += g.Character;
    }
    return out;
}

std::vector<std::string> TextLabel::Lines() const {
    // The lines hold indices into this vector, so it has to be the one passed to Layout and must
    // outlive the loop.
    std::vector<TextGlyph> glyphs = Glyphs();
    float width = WrapWidth();
    std::vector<std::string> out;
    for (const Line& line : Layout(glyphs, width)) {
        std::string s;
        for (size_t i : line.Glyphs) {
            s += glyphs[i].Character;
        }
        out.push_back(std::move(s));
    }
    return out;
}

float TextLabel::PreferredWidth() const {
    float widest = 0;
    // Measured without wrapping, so the result does not depend on the label's current width.
    for (const Line& line : Layout(Glyphs(), std::numeric_limits<float>::infinity())) {
        widest = std::max(widest, line.Width);
    }
    return widest;
}

float TextLabel::PreferredHeight() const {
    // Depends on the current width, so the width has to be settled before this height is
    // meaningful.
    float width = WrapWidth();
    float height = 0;
    for (const Line& line : Layout(Glyphs(), width)) {
        height += line.Height;
    }
    return height;
}

void TextLabel::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    std::vector<TextGlyph> glyphs = Glyphs();
    Rect r = GetPixelAdjustedRect();
    float width = WrapWidth();
    std::vector<Line> lines = Layout(glyphs, width);
    float total = 0;
    for (const Line& line : lines) {
        total += line.Height;
    }
    // The free height is shared out by row. With height 100 and one 43.2 line in the middle, the
    // text starts 28.4 below the top edge; text taller than the rectangle makes this negative and
    // spills evenly past both edges.
    float top = r.YMax() - (r.height - total) * RowOf(_alignment);
    for (const Line& line : lines) {
        float x = r.XMin() + (r.width - line.Width) * ColumnOf(_alignment);
        float bottom = top - line.Height;
        for (size_t i : line.Glyphs) {
            const TextGlyph& g = glyphs[i];
            float w = GlyphWidth(g);
            if (!g.IsSpace()) {
                // A tag's alpha is scaled by the label's, so 0.5 under a label at 0.5 draws at
                // 0.25. An untagged sprite stays white and takes just the label's alpha.
                Color c = g.TagColor ? g.TagColor->WithAlpha(g.TagColor->a * _color.a)
                                     : (g.IsSprite() ? Color::White().WithAlpha(_color.a) : _color);
                float h = GlyphSize(g);
                // Quads stand on the line's bottom edge, so glyphs of different sizes share it and
                // spare height lies above them.
                vh.AddUIVertexQuad({UIVertex{{x, bottom, 0}, c, {0, 0}}, UIVertex{{x, bottom + h, 0}, c, {0, 1}},
                                    UIVertex{{x + w, bottom + h, 0}, c, {1, 1}},
                                    UIVertex{{x + w, bottom, 0}, c, {1, 0}}});
            }
            // Spaces also advance x, although they add no quad.
            x += w;
        }
        top = bottom;
    }
}

void TextLabel::OnEnable() {
    Graphic::OnEnable();
    // Taken before watching starts, so the first check reports just the writes made after this
    // point.
    _seenText = Text;
    UiSystem::Watch(*this);
}

void TextLabel::OnDisable() {
    UiSystem::Unwatch(*this);
    Graphic::OnDisable();
}

void TextLabel::Fields(FieldVisitor& visitor) {
    visitor.Field("Text", Text);
    Graphic::Fields(visitor);
    visitor.Field("FontSize", _fontSize);
    visitor.Field("Alignment", _alignment);
    visitor.Field("WordWrapping", _wordWrapping);
    visitor.Field("RichText", _richText);
    visitor.Field("LineSpacing", _lineSpacing);
}

}  // namespace engine
