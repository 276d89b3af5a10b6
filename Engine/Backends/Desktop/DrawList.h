#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine::desktop {

// Window pixels: origin at the top left corner, y growing downwards, as the window system counts them.
struct WindowRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    // The part both cover (empty when they do not meet).
    WindowRect Intersect(const WindowRect& other) const;
    bool operator==(const WindowRect&) const = default;
};

// One corner of a triangle to draw: where it lies in the window, its colour, and where it samples its
// image, in the image's pixels counted from its lower left corner.
struct DrawVertex {
    Vector2 Position;
    Color Tint = Color::White();
    Vector2 ImagePixel;
};

// Which form of an image is sampled: as it is, its grey (luminance) copy, or its silhouette (white with the
// image's alpha), which saturation and strong tints mix in by drawing a second time.
enum class ImageForm { AsIs, Grey, Silhouette };

enum class BlendMode {
    Alpha,     // over what is there, by alpha
    Additive,  // added to what is there, weighted by alpha
};

// A run of text in one colour and size, drawn into its box with the packaged font. Glyphs are the boxes
// the interface laid each character out in; without a font, they are drawn as boxes.
struct TextRun {
    std::string Text;
    WindowRect Box;
    std::vector<WindowRect> Glyphs;
    // The height of one character, window pixels.
    float PixelSize = 0;
    // Where the text sits in its box when it is narrower: 0 left, 0.5 centre, 1 right.
    float Align = 0;
};

// One thing to draw: triangles (untextured when Image is empty) or a run of text.
struct DrawCommand {
    enum class Kind { Triangles, Text };

    Kind What = Kind::Triangles;
    // The image file, relative to the resource root; empty: plain colour.
    std::string Image;
    ImageForm Form = ImageForm::AsIs;
    BlendMode Blend = BlendMode::Alpha;
    std::vector<DrawVertex> Vertices;
    // Three per triangle.
    std::vector<int> Indices;
    // Text: one run, drawn in Tint.
    TextRun Text;
    Color Tint = Color::White();
    // Nothing is drawn outside it.
    std::optional<WindowRect> Clip;
    // The object it comes from, for the log.
    std::string Source;
};

// What one frame draws, back to front, over a cleared window.
struct DrawList {
    Color Background = Color::Black();
    std::vector<DrawCommand> Commands;
};

}  // namespace engine::desktop
