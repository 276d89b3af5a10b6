#include "Source/Utils/Validation/FieldDescription.h"

#include <stdexcept>

#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

namespace {

// Walks a field list as a writer would, without writing, and keeps the named top-level reference.
class ReferenceFinder final : public engine::FieldVisitor {
public:
    explicit ReferenceFinder(const std::string& name) : _name(name) {}

    bool IsReading() const override { return false; }

    bool Found() const { return _found; }
    bool IsReference() const { return _isReference; }
    engine::Object* Target() const { return _target; }

protected:
    const nlohmann::ordered_json* ReadValue(std::string_view) override { return nullptr; }
    void WriteValue(std::string_view name, nlohmann::ordered_json) override { Meet(name, false); }
    void VisitReference(std::string_view name, engine::ReferenceSlot slot) override {
        if (Meet(name, true)) {
            _target = slot.Get();
        }
    }
    bool BeginObject(std::string_view name) override {
        Meet(name, false);
        // Nested records are not walked: only top-level fields are found.
        return false;
    }
    void EndObject() override {}
    int BeginList(std::string_view name, int) override {
        Meet(name, false);
        return -1;
    }
    void BeginElement(int) override {}
    void EndElement() override {}
    void VisitElementReference(int, engine::ReferenceSlot) override {}
    void EndList() override {}
    void ReportBadValue(std::string_view, const std::string&) override {}

private:
    // True when this is the first field of the name.
    bool Meet(std::string_view name, bool isReference) {
        if (_found || name != _name) {
            return false;
        }
        _found = true;
        _isReference = isReference;
        return true;
    }

    const std::string& _name;
    bool _found = false;
    bool _isReference = false;
    engine::Object* _target = nullptr;
};

}  // namespace

engine::Object* FieldDescription::ReadReference(const engine::Object& owner) const {
    ReferenceFinder finder(_name);
    // The finder only reads the members; Fields is one function for reading and writing.
    auto& target = const_cast<engine::Object&>(owner);
    if (auto* component = dynamic_cast<engine::Component*>(&target)) {
        component->Fields(finder);
    } else if (auto* asset = dynamic_cast<engine::DataAsset*>(&target)) {
        asset->Fields(finder);
    } else {
        throw std::invalid_argument("'" + owner.GetName() + "' has no serialised fields");
    }
    if (!finder.Found()) {
        throw std::invalid_argument("'" + owner.GetName() + "' has no field '" + _name + "'");
    }
    if (!finder.IsReference()) {
        throw std::invalid_argument("field '" + _name + "' of '" + owner.GetName() + "' is not a reference");
    }
    return finder.Target();
}

}  // namespace game
