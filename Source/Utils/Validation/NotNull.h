#pragma once

#include <string>

#include "Source/Utils/Validation/ValidationAttribute.h"

namespace game {

// A reference field that must point at a live object. One per field; it holds for the subclasses of the
// class that declares the field.
class NotNull : public ValidationAttribute {
public:
    // Composes the error first, so that a failed read still explains itself.
    bool Validate(const FieldDescription& field, const engine::Object& object) override;
    std::string ErrorMessage() const override { return _error; }

private:
    std::string _error;
};

}  // namespace game
