#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Source/Game/Levels/ISortingGroupOrderView.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A piece of scenery whose draw order comes from where it stands, set when a level starts: the order plus
// its offset goes to its sorting group, or to its sprite without one.
class DynamicOrderInLayerView : public engine::Component, public ISortingGroupOrderView {
public:
    // The node whose position decides the order; its own node when none is set.
    engine::Transform& Transform() const override;
    void SetSortingGroupOrder(int32_t order) override;

    // The authoring step: the sprite, sorting group and node of its own object, and the sorting group (or
    // else the sprite) on the layer "Dynamic".
    void Reset();

    int32_t OrderOffset() const { return _orderOffset; }

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::Transform> _transform;
    int32_t _orderOffset = 0;
};

}  // namespace game
