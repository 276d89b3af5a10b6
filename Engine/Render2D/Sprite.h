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

// The borders of a sliced sprite, in pixels from each edge.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    void Fields(FieldVisitor& visitor);
    bool operator==(const SpriteBorder&) const = default;
};

// A picture drawn by sprite renderers and interface images, stored as a JSON resource
// ("Sprites/Buildings/Well" is Resources/Sprites/Buildings/Well.json). It names a region of an image file;
// without an image it is a plain shape in its own colour, which is what headless runs and placeholder art
// use. Loaded sprites are shared and read-only.
class Sprite : public DataAsset {
public:
    enum class ShapeKind { Rectangle = 0, Ellipse = 1 };

    // The image file, relative to the resource root ("Textures/Buildings.png"); empty for a plain shape.
    std::string Texture;
    // The region of the image, in pixels (the whole picture of a plain shape: only its size counts).
    Rect Region{0, 0, 100, 100};
    // The point the sprite is placed by, in fractions of its size ((0.5, 0.5) is the centre).
    Vector2 Pivot{0.5f, 0.5f};
    float PixelDensity = 100;
    SpriteBorder Border;
    // How a plain shape is drawn, and its colour (multiplied by the renderer's colour).
    ShapeKind Shape = ShapeKind::Rectangle;
    Color ShapeColor = Color::White();

    void Fields(FieldVisitor& visitor) override;

    // Size in world units: the region's size divided by PixelDensity (a non-positive PixelDensity counts
    // as 100).
    Vector2 WorldSize() const;

    static Ref<Sprite> LoadAsset(std::string_view path);
};

}  // namespace engine
