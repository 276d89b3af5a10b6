#pragma once

#include <string>

#include "Engine/Core/Math/Color.h"
#include "Engine/Render2D/Renderer.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"

namespace engine {

// Draws a sprite (held by resource path) at its object, tinted by a colour whose alpha is its opacity, and
// mirrored when flipped.
class SpriteRenderer : public Renderer {
public:
    AssetRef<engine::Sprite> Sprite;
    engine::Color Color = engine::Color::White();
    bool FlipX = false;
    bool FlipY = false;

    // The sprite, or nullptr (none set, or missing: logged once).
    engine::Sprite* GetSprite() const { return Sprite.Get(); }
    void SetSprite(std::string path) { Sprite.SetPath(std::move(path)); }

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace engine
