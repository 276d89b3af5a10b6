#pragma once

#include <string>

#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"

namespace engine {

class FieldVisitor;

// Four edge widths of a rectangle (borders, margins), in pixels or units as the user says.
struct UiEdges {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
    UiEdges operator/(float f) const { return {Left / f, Bottom / f, Right / f, Top / f}; }
    bool operator==(const UiEdges&) const = default;

    void Fields(FieldVisitor& visitor);
};

// The picture an interface graphic draws: the resource path of its image and what slicing needs to know of
// it. Authored in templates as a record ({"Path": "UI/Bar", "Size": {"x": 64, "y": 16}, "Border": {...}}).
//
// Size is the sprite's whole rectangle in pixels; Padding is the transparent margin inside it that the
// texture leaves out; the texture holds the rest at TexturePosition (TextureSize zero: the sprite is its
// whole texture). Border is measured from the rectangle's edges and is what nine-slicing keeps unstretched.
// Headless, textures are opaque everywhere.
struct UiSprite {
    std::string Path;
    Vector2 Size;
    Vector2 TexturePosition;
    Vector2 TextureSize;
    UiEdges Border;
    UiEdges Padding;
    float PixelsPerUnit = 100;

    // An empty path is no sprite.
    bool IsSet() const { return !Path.empty(); }
    bool HasBorder() const { return !Border.IsZero(); }
    // The smallest size that keeps the borders whole, pixels.
    Vector2 MinSize() const { return {Border.Left + Border.Right, Border.Bottom + Border.Top}; }
    // The texture coordinates of the drawn part (inside the padding), and of the part inside the border.
    Rect OuterUv() const;
    Rect InnerUv() const;
    // Texture alpha at texture coordinates (u, v); opaque headless.
    float AlphaAt(float u, float v) const;

    bool operator==(const UiSprite&) const = default;

    void Fields(FieldVisitor& visitor);
};

}  // namespace engine
