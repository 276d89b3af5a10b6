/*
 * Registers the component and hands its flag to field visitors under the name RaycastTarget.
 */
#include "Engine/Input/UiRaycastTarget.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

ZK_REGISTER_COMPONENT(UiRaycastTarget);

void UiRaycastTarget::Fields(FieldVisitor& visitor) {
    visitor.Field("RaycastTarget", RaycastTarget);
}

}  // namespace engine
