#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Source/Game/Logic/Drag/DraggableItemView.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A plain draggable item drawn by one sprite.
class GridItemView : public DraggableItemView {
public:
    // The sprite by resource path.
    void SetSprite(std::string sprite);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace game
