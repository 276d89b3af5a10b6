#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class FieldVisitor;

// Four edge widths of a sprite's rectangle (its slicing border, its transparent margins), in pixels.
struct SpriteEdges {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
    SpriteEdges operator/(float f) const { return {Left / f, Bottom / f, Right / f, Top / f}; }
    bool operator==(const SpriteEdges&) const = default;

    void Fields(FieldVisitor& visitor);
};

// A picture drawn by sprite renderers in the world and by interface images alike, stored as a JSON resource
// ("Sprites/Buildings/Well" is Resources/Sprites/Buildings/Well.json). It names a region of an image file;
// without an image it is a plain shape in its own colour, which is what headless runs and placeholder art
// use. Loaded sprites are shared and read-only.
//
// The sprite's whole rectangle is its region and, around it, the transparent margins (Padding) that a packed
// image leaves out. Border is measured from the whole rectangle's edges: it is what nine-slicing keeps
// unstretched.
class Sprite : public DataAsset {
public:
    enum class ShapeKind { Rectangle = 0, Ellipse = 1 };

    // The image file, relative to the resource root ("Textures/Buildings.png"); empty for a plain shape.
    std::string Texture;
    // Where the sprite's pixels lie in the image, in pixels (a plain shape: only its size counts).
    Rect Region{0, 0, 100, 100};
    // The image's size in pixels when the region is a part of it; zero: the region is the whole image.
    Vector2 TextureSize;
    // The point the sprite is placed by, in fractions of its whole rectangle ((0.5, 0.5) is the centre).
    Vector2 Pivot{0.5f, 0.5f};
    float PixelDensity = 100;
    SpriteEdges Border;
    SpriteEdges Padding;
    // How a plain shape is drawn, and its colour (multiplied by the renderer's or the image's colour).
    ShapeKind Shape = ShapeKind::Rectangle;
    Color ShapeColor = Color::White();

    void Fields(FieldVisitor& visitor) override;

    // The whole rectangle's size in pixels: the region and the padding.
    Vector2 Size() const;
    // Pixels per world unit: PixelDensity, or 100 when it is not positive.
    float PixelsPerUnit() const;
    // Size in world units.
    Vector2 WorldSize() const;
    bool HasBorder() const { return !Border.IsZero(); }

    // The texture coordinates of the region, and of the part of it inside the border.
    Rect TextureRect() const;
    Rect InnerTextureRect() const;
    // The image's alpha at texture coordinates (u, v); images are opaque headless.
    float AlphaAt(float u, float v) const;

    static Ref<Sprite> LoadAsset(std::string_view path);
};

}  // namespace engine
