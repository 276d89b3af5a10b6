/*
 * Resolves the group's layer name to its place in the sorting layers at each call, so a replaced
 * layer list takes effect at once.
 */
#include "Engine/Render2D/SortingGroup.h"

#include "Engine/Render2D/SortingLayer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

ZK_REGISTER_COMPONENT(SortingGroup);

int SortingGroup::LayerIndex() const {
    return SortingLayer::IndexOf(LayerName);
}

void SortingGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("LayerName", LayerName);
    visitor.Field("OrderInLayer", OrderInLayer);
}

}  // namespace engine
