/*
 * Converts a sprite's pixel measurements into the texture coordinates used for drawing and
 * nine-slicing. OuterUv and InnerUv both divide by TexturePixels, so their results share one
 * scale, and InnerUv moves inward from the edges OuterUv gives.
 */
#include "Engine/UI/UiSprite.h"

#include <algorithm>

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void UiEdges::Fields(FieldVisitor& visitor) {
    visitor.Field("Left", Left);
    visitor.Field("Bottom", Bottom);
    visitor.Field("Right", Right);
    visitor.Field("Top", Top);
}

namespace {

// The texture's size in pixels: given, else the drawn part alone.
Vector2 TexturePixels(const UiSprite& s) {
    if (s.TextureSize.x > 0 && s.TextureSize.y > 0) {
        return s.TextureSize;
    }
    Vector2 drawn{s.Size.x - s.Padding.Left - s.Padding.Right, s.Size.y - s.Padding.Bottom - s.Padding.Top};
    // At least 1 on each axis, so the divisions by this size never meet zero.
    return {std::max(drawn.x, 1.0f), std::max(drawn.y, 1.0f)};
}

}  // namespace

Rect UiSprite::OuterUv() const {
    Vector2 texture = TexturePixels(*this);
    Vector2 drawn{Size.x - Padding.Left - Padding.Right, Size.y - Padding.Bottom - Padding.Top};
    // Padding that uses up the whole rectangle leaves nothing to measure, so the full texture
    // range is returned.
    if (drawn.x <= 0 || drawn.y <= 0) {
        return Rect{0, 0, 1, 1};
    }
    // Drawn 50 wide at x 50 in a texture 200 wide, the sprite starts at 0.25 and is 0.25 wide.
    return Rect{TexturePosition.x / texture.x, TexturePosition.y / texture.y, drawn.x / texture.x,
                drawn.y / texture.y};
}

Rect UiSprite::InnerUv() const {
    Rect outer = OuterUv();
    Vector2 texture = TexturePixels(*this);
    // The border counts from the rectangle's edge; the padding is already cut off the texture.
    float left = std::max(Border.Left - Padding.Left, 0.0f) / texture.x;
    // With Size.x 64, left padding 4, right padding 10 and no TextureSize, the texture is 50 wide.
    // A right border of 20 gives (20 - 10) / 50 = 0.2, so the inner part ends at 0.8. A border
    // narrower than its padding gives 0.
    float right = std::max(Border.Right - Padding.Right, 0.0f) / texture.x;
    float bottom = std::max(Border.Bottom - Padding.Bottom, 0.0f) / texture.y;
    float top = std::max(Border.Top - Padding.Top, 0.0f) / texture.y;
    return Rect::MinMaxRect(outer.XMin() + left, outer.YMin() + bottom, outer.XMax() - right,
                            outer.YMax() - top);
}

float UiSprite::AlphaAt(float, float) const {
    return 1.0f;
}

void UiSprite::Fields(FieldVisitor& visitor) {
    visitor.Field("Path", Path);
    visitor.Field("Size", Size);
    visitor.Field("TexturePosition", TexturePosition);
    visitor.Field("TextureSize", TextureSize);
    visitor.Field("Border", Border);
    visitor.Field("Padding", Padding);
    visitor.Field("PixelsPerUnit", PixelsPerUnit);
}

}  // namespace engine
