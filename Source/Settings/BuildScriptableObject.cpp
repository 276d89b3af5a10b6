/*
 * Passes the build number to the field visitor under the key "BuildNumber".
 */
#include "Source/Settings/BuildScriptableObject.h"

#include "Engine/Scene/FieldVisitor.h"

namespace game {

void BuildScriptableObject::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("BuildNumber", BuildNumber);
}

}  // namespace game
