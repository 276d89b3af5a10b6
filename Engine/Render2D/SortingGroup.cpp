#include "Engine/Render2D/SortingGroup.h"

#include "Engine/Render2D/SortingLayer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

ZK_REGISTER_COMPONENT(SortingGroup);

int SortingGroup::SortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(SortingLayerName);
}

void SortingGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("SortingLayerName", SortingLayerName);
    visitor.Field("SortingOrder", SortingOrder);
}

}  // namespace engine
