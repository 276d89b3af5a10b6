#pragma once

#include <string>

#include "Source/Utils/Validation/OneByOneAttribute.h"

namespace engine {
class Object;
}

namespace game {

class FieldDescription;

// A check of one configured field of an object. Validate never throws: a field it cannot read fails.
class ValidationAttribute : public OneByOneAttribute {
public:
    virtual bool Validate(const FieldDescription& field, const engine::Object& object) = 0;
    // What the last Validate found wrong, for the tool to show.
    virtual std::string ErrorMessage() const = 0;
};

}  // namespace game
