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
    visitor.Field("TextureRect", TextureRect);
    visitor.Field("Pivot", Pivot);
    visitor.Field("PixelsPerUnit", PixelsPerUnit);
    visitor.Field("Border", Border);
    visitor.Field("Shape", Shape);
    visitor.Field("ShapeColor", ShapeColor);
}

Vector2 Sprite::WorldSize() const {
    float ppu = PixelsPerUnit > 0 ? PixelsPerUnit : 100.0f;
    return {TextureRect.width / ppu, TextureRect.height / ppu};
}

Ref<Sprite> Sprite::LoadAsset(std::string_view path) {
    return DataAsset::Load<Sprite>(path);
}

}  // namespace engine
