#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

// One serialised field of a class, by the name its Fields list gives it (top-level fields only).
class FieldDescription {
public:
    explicit FieldDescription(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // The live object that the reference field points at on the owner (a component or a data asset);
    // nullptr when it points at none or at a destroyed object. Throws std::invalid_argument when the owner
    // has no field list or lists no reference field of this name.
    engine::Object* ReadReference(const engine::Object& owner) const;

private:
    std::string _name;
};

}  // namespace game
