/*
 * Derives a sprite's pixel size, world size and texture coordinates from its stored region,
 * padding, border and density. Nothing is cached, so a changed field shows in the next call.
 */
#include "Engine/Render2D/Sprite.h"

#include <algorithm>

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void SpriteEdges::Fields(FieldVisitor& visitor) {
    visitor.Field("Left", Left);
    visitor.Field("Bottom", Bottom);
    visitor.Field("Right", Right);
    visitor.Field("Top", Top);
}

void Sprite::Fields(FieldVisitor& visitor) {
    visitor.Field("Texture", Texture);
    visitor.Field("Region", Region);
    visitor.Field("TextureSize", TextureSize);
    visitor.Field("Pivot", Pivot);
    visitor.Field("PixelDensity", PixelDensity);
    visitor.Field("Border", Border);
    visitor.Field("Padding", Padding);
    visitor.Field("Shape", Shape);
    visitor.Field("ShapeColor", ShapeColor);
}

// A 100 by 100 region with 5 pixels of padding on every side gives 110 by 110, or 1.1 world units
// at density 100.
Vector2 Sprite::Size() const {
    return {Region.width + Padding.Left + Padding.Right, Region.height + Padding.Bottom + Padding.Top};
}

float Sprite::PixelsPerUnit() const {
    // The fallback keeps WorldSize from dividing by zero.
    return PixelDensity > 0 ? PixelDensity : 100.0f;
}

Vector2 Sprite::WorldSize() const {
    return Size() / PixelsPerUnit();
}

namespace {

// The image's size in pixels: given, else the region alone (never below a pixel).
Vector2 TexturePixels(const Sprite& s) {
    if (s.TextureSize.x > 0 && s.TextureSize.y > 0) {
        return s.TextureSize;
    }
    return {std::max(s.Region.width, 1.0f), std::max(s.Region.height, 1.0f)};
}

}  // namespace

Rect Sprite::TextureRect() const {
    if (Region.width <= 0 || Region.height <= 0) {
        return Rect{0, 0, 1, 1};
    }
    // Without a known image size the region is taken as the whole image, and the division below is
    // avoided. With one, a region at x 64 and 32 wide in a 256 pixel image starts at 0.25 and
    // spans 0.125.
    if (!(TextureSize.x > 0 && TextureSize.y > 0)) {
        return Rect{0, 0, 1, 1};
    }
    return Rect{Region.x / TextureSize.x, Region.y / TextureSize.y, Region.width / TextureSize.x,
                Region.height / TextureSize.y};
}

Rect Sprite::InnerTextureRect() const {
    Rect outer = TextureRect();
    // Uses the region's size when no image size is given, so the border still has a nonzero
    // divisor.
    Vector2 texture = TexturePixels(*this);
    // The border counts from the whole rectangle's edge; the padding lies outside the image.
    float left = std::max(Border.Left - Padding.Left, 0.0f) / texture.x;
    // Border 20 with padding 5 reaches 15 pixels into the region, 0.15 of a 100 pixel image. A
    // border that lies wholly within the padding gives 0 and leaves this edge where it is.
    float right = std::max(Border.Right - Padding.Right, 0.0f) / texture.x;
    float bottom = std::max(Border.Bottom - Padding.Bottom, 0.0f) / texture.y;
    float top = std::max(Border.Top - Padding.Top, 0.0f) / texture.y;
    return Rect::MinMaxRect(outer.XMin() + left, outer.YMin() + bottom, outer.XMax() - right,
                            outer.YMax() - top);
}

float Sprite::AlphaAt(float, float) const {
    return 1.0f;
}

Ref<Sprite> Sprite::LoadAsset(std::string_view path) {
    return DataAsset::Load<Sprite>(path);
}

}  // namespace engine
