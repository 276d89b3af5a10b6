#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/FieldVisitor.h"

namespace engine {

class Component;
class Object;

// Reads JSON objects (as JsonFieldWriter writes them) into the serialised fields of components. A missing key
// keeps the field's value; a value of the wrong type is logged as a warning and the field keeps its value.
// References are only collected while reading: they are set by ResolveReferences once the whole tree is
// there, so a component may point at a later sibling. Reference fields must therefore be members that stay
// in place until then (as every field listed by Fields is).
class JsonFieldReader final : public FieldVisitor {
public:
    // Turns a stored reference into its target (nullptr: none). Throws std::exception, saying why, for a
    // reference it refuses.
    using Resolver = std::function<Object*(const nlohmann::ordered_json& stored)>;

    // The context names the source in log lines ("Template Popups/LevelWinPopup").
    explicit JsonFieldReader(std::string context);

    // Reads the stored fields into the component; `where` names the component in log lines.
    void Read(Component& component, const nlohmann::ordered_json& fields, std::string where);

    // Sets every reference collected so far, then forgets them. A refused reference is left as none, a
    // target of the wrong type leaves the field as it was; both are logged as warnings.
    void ResolveReferences(const Resolver& resolve);

    bool IsReading() const override { return true; }

protected:
    const nlohmann::ordered_json* ReadValue(std::string_view name) override;
    void WriteValue(std::string_view /*name*/, nlohmann::ordered_json /*value*/) override {}
    void VisitReference(std::string_view name, ReferenceSlot slot) override;
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    int BeginList(std::string_view name, int count) override;
    void BeginElement(int index) override;
    void EndElement() override;
    void VisitElementReference(int index, ReferenceSlot slot) override;
    void EndList() override;
    void ReportBadValue(std::string_view name, const std::string& what) override;

private:
    struct Frame {
        std::string Label;
        const nlohmann::ordered_json* Node;
    };
    struct PendingReference {
        ReferenceSlot Slot;
        nlohmann::ordered_json Stored;
        std::string Field;
        std::string Where;
    };

    const nlohmann::ordered_json* Find(std::string_view name) const;
    void Collect(ReferenceSlot slot, const nlohmann::ordered_json& stored, std::string field);
    std::string FieldPath(std::string_view name) const;

    std::string _context;
    std::string _where;
    std::vector<Frame> _frames;
    std::vector<PendingReference> _pending;
};

}  // namespace engine
