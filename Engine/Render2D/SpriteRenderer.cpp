/*
 * Makes the sprite renderer available as a registered component and visits its own fields before
 * those of the base.
 */
#include "Engine/Render2D/SpriteRenderer.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

ZK_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& visitor) {
    visitor.Field("Sprite", Sprite);
    visitor.Field("Color", Color);
    visitor.Field("FlipX", FlipX);
    visitor.Field("FlipY", FlipY);
    // Without this call the material and sorting fields would not be visited.
    Renderer::Fields(visitor);
}

}  // namespace engine
