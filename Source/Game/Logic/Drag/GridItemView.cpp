/*
 * Lets a draggable item change its sprite by path and adds the renderer reference to the fields
 * its base view visits.
 */
#include "Source/Game/Logic/Drag/GridItemView.h"

#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(GridItemView);

void GridItemView::SetSprite(std::string sprite) {
    // Without a renderer the path is dropped, not kept for later.
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetSprite(std::move(sprite));
    }
}

void GridItemView::Fields(engine::FieldVisitor& visitor) {
    DraggableItemView::Fields(visitor);
    visitor.Field("_spriteRenderer", _spriteRenderer);
}

}  // namespace game
