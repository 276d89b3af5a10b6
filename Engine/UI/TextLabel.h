#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextAnchor.h"
#include "Engine/UI/UiSystem.h"

namespace engine {

// A text the interface draws. It keeps its raw string, tags and all (see RichText for the subset it
// understands), and lays it out in its rectangle: lines broken at spaces when WordWrapping (a word longer
// than the width is broken where it must), and at every '\n'.
//
// Headless metrics: a character is half the font size wide, an inline sprite as wide as the font size, a
// line 1.2 font sizes high (times LineSpacing), each line as high as its largest glyph. The mesh holds one
// quad per drawn glyph (spaces draw nothing), coloured by its <color> tag (alpha times the label's alpha)
// or the label's colour.
//
// Text may be written directly or through SetText; either way the label redraws and relays out at the next
// layout step. On an object without a RectTransform (a world view's label) lines are not wrapped.
class TextLabel : public Graphic, public ILayoutElement, public IUiLayoutWatcher {
public:
    static constexpr float CharacterWidth = 0.5f;
    static constexpr float SpriteWidth = 1.0f;
    static constexpr float LineHeight = 1.2f;

    std::string Text;

    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrap);
    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool richText);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    std::vector<TextGlyph> Glyphs() const { return RichText::Parse(Text, _richText); }
    // The characters without the tags.
    std::string ParsedText() const;
    // The lines as laid out in the current width (characters only, trailing spaces dropped).
    std::vector<std::string> Lines() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }

    void CheckForChanges() override;

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Line {
        std::vector<size_t> Glyphs;
        float Width = 0;
        float Height = 0;
    };
    std::vector<Line> Layout(const std::vector<TextGlyph>& glyphs, float maxWidth) const;
    float GlyphSize(const TextGlyph& g) const { return g.TagSize.value_or(_fontSize); }
    float GlyphWidth(const TextGlyph& g) const;
    // The width lines wrap at; unbounded without wrapping or without a rectangle.
    float WrapWidth() const;
    void Changed();

    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrapping = true;
    bool _richText = true;
    float _lineSpacing = 1;
    std::string _seenText;
};

}  // namespace engine
