#include "Engine/Render2D/Sprite.h"

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void SpriteBorder::Fields(FieldVisitor& visitor) {
    visitor.Field("Left", Left);
    visitor.Field("Bottom", Bottom);
    visitor.Field("Right", Right);
    visitor.Field("Top", Top);
}

void Sprite::Fields(FieldVisitor& visitor) {
    visitor.Field("Texture", Texture);
    visitor.Field("Region", Region);
    visitor.Field("Pivot", Pivot);
    visitor.Field("PixelDensity", PixelDensity);
    visitor.Field("Border", Border);
    visitor.Field("Shape", Shape);
    visitor.Field("ShapeColor", ShapeColor);
}

Vector2 Sprite::WorldSize() const {
    float ppu = PixelDensity > 0 ? PixelDensity : 100.0f;
    return {Region.width / ppu, Region.height / ppu};
}

Ref<Sprite> Sprite::LoadAsset(std::string_view path) {
    return DataAsset::Load<Sprite>(path);
}

}  // namespace engine
