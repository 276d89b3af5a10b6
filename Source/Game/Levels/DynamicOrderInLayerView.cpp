/*
 * Puts a computed draw order on a sorting group, or on a lone sprite when there is no group. A
 * caller takes the node to measure from Transform(), works out an order from its place and passes
 * that to SetSortingGroupOrder, which adds the authored offset. Reset fills the references that
 * both methods rely on.
 */
#include "Source/Game/Levels/DynamicOrderInLayerView.h"

#include <algorithm>
#include <limits>

#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Game/Levels/SortingLayers.h"

namespace game {

ZK_REGISTER_COMPONENT(DynamicOrderInLayerView);

engine::Transform& DynamicOrderInLayerView::Transform() const {
    engine::Transform* node = _transform.Get();
    return node ? *node : GetTransform();
}

void DynamicOrderInLayerView::SetSortingGroupOrder(int32_t order) {
    // Saturated: an order far outside the level plus an offset must not wrap around.
    const auto value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{order} + _orderOffset,
                                                                std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max()));
    // Just one target is written: with a group set, the sprite keeps its own order, and with
    // neither the order is dropped.
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->OrderInLayer = value;
    } else if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->OrderInLayer = value;
    }
}

// Running it again replaces references set by hand, but leaves _orderOffset as it was.
void DynamicOrderInLayerView::Reset() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _sortingGroup = GetComponent<engine::SortingGroup>();
    _transform = &GetTransform();
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->LayerName = SortingLayers::Dynamic;
    } else if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->LayerName = SortingLayers::Dynamic;
    }
}

void DynamicOrderInLayerView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_spriteRenderer", _spriteRenderer);
    visitor.Field("_sortingGroup", _sortingGroup);
    visitor.Field("_transform", _transform);
    visitor.Field("_orderOffset", _orderOffset);
}

}  // namespace game
