#include "Engine/Physics/Collider.h"

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

void Collider::Fields(FieldVisitor& visitor) {
    visitor.Field("IsTrigger", IsTrigger);
}

}  // namespace engine
