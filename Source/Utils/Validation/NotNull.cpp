/*
 * Fails a reference field that points at no live object or cannot be read, with a message naming
 * the field and the object.
 */
#include "Source/Utils/Validation/NotNull.h"

#include "Engine/Scene/Object.h"
#include "Source/Utils/Validation/FieldDescription.h"

namespace game {

bool NotNull::Validate(const FieldDescription& field, const engine::Object& object) {
    try {
        _error = "Property: " + field.Name() + "\n" + "Object: " + object.GetName() + "\n" + "cannot be NULL";
        return field.ReadReference(object) != nullptr;
    } catch (...) {
        return false;
    }
}

}  // namespace game
