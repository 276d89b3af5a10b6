/*
 * Walks a component's Fields with a stack of JSON nodes: Read pushes the root object, the Begin
 * calls push the nested nodes they find, and lookups search the top of the stack. Plain values are
 * handed back at once, while references go into a list that outlives each Read. Read all the
 * components first and call ResolveReferences afterwards, because it empties that list.
 */
#include "Engine/Scene/JsonFieldReader.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldPath.h"

namespace engine {

JsonFieldReader::JsonFieldReader(std::string context) : _context(std::move(context)) {}

void JsonFieldReader::Read(Component& component, const nlohmann::ordered_json& fields, std::string where) {
    _where = std::move(where);
    _frames.clear();
    if (!fields.is_object()) {
        Log::Warning(
            fmt::format("{}: the fields of {} are not an object; they keep their values", _context, _where));
        return;
    }
    _frames.push_back({std::string(), &fields});
    component.Fields(*this);
    _frames.clear();
}

void JsonFieldReader::ResolveReferences(const Resolver& resolve) {
    // The list is taken out first, so references collected while a resolver runs go into a fresh
    // list and do not disturb this loop.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        Object* target = nullptr;
        if (!p.Stored.is_null()) {
            try {
                target = resolve(p.Stored);
            } catch (const std::exception& e) {
                Log::Warning(fmt::format("{}: field '{}' of {} is refused: {}; it is left as none", _context,
                                         p.Field, p.Where, e.what()));
                p.Slot.Set(nullptr);
                continue;
            }
        }
        // Only a target can be refused by the slot: none always fits.
        if (!p.Slot.Set(target)) {
            auto* component = dynamic_cast<Component*>(target);
            Log::Warning(
                fmt::format("{}: field '{}' of {} can't point at '{}' ({}); it keeps its value", _context,
                            p.Field, p.Where, target->GetName(),
                            component ? "a " + component->GetTypeName() : std::string("a scene object")));
        }
    }
}

// Looks only in the innermost frame. Gives null outside a Read, when the frame's node is not an
// object, and when the key is missing, so callers treat all three as nothing stored.
const nlohmann::ordered_json* JsonFieldReader::Find(std::string_view name) const {
    if (_frames.empty()) {
        return nullptr;
    }
    const auto* node = _frames.back().Node;
    if (!node->is_object()) {
        return nullptr;
    }
    auto it = node->find(name);
    return it == node->end() ? nullptr : &*it;
}

const nlohmann::ordered_json* JsonFieldReader::ReadValue(std::string_view name) {
    return Find(name);
}

void JsonFieldReader::VisitReference(std::string_view name, ReferenceSlot slot) {
    if (const auto* stored = Find(name)) {
        Collect(std::move(slot), *stored, FieldPath(name));
    }
}

// A frame is pushed only when this returns true, so EndObject must follow true alone.
bool JsonFieldReader::BeginObject(std::string_view name) {
    const auto* stored = Find(name);
    if (!stored) {
        return false;
    }
    if (!stored->is_object()) {
        ReportBadValue(name, fmt::format("expected an object, found {}", stored->type_name()));
        return false;
    }
    _frames.push_back({std::string(name), stored});
    return true;
}

void JsonFieldReader::EndObject() {
    _frames.pop_back();
}

// Returns the stored length, not the member's current count. An empty list returns 0 and still
// pushes a frame for EndList to pop; -1 pushes none, so EndList must not follow it.
int JsonFieldReader::BeginList(std::string_view name, int /*count*/) {
    const auto* stored = Find(name);
    if (!stored) {
        return -1;
    }
    if (!stored->is_array()) {
        ReportBadValue(name, fmt::format("expected a list, found {}", stored->type_name()));
        return -1;
    }
    _frames.push_back({std::string(name), stored});
    return static_cast<int>(stored->size());
}

void JsonFieldReader::BeginElement(int index) {
    const auto& element = (*_frames.back().Node)[static_cast<size_t>(index)];
    std::string label = fmt::format("[{}]", index);
    // The frame is pushed even for a bad element, so that EndElement has one to pop. Find then
    // gives null for the fields inside it, and they keep their values.
    if (!element.is_object()) {
        ReportBadValue(label, fmt::format("expected an object, found {}", element.type_name()));
    }
    _frames.push_back({std::move(label), &element});
}

void JsonFieldReader::EndElement() {
    _frames.pop_back();
}

void JsonFieldReader::VisitElementReference(int index, ReferenceSlot slot) {
    std::string label = fmt::format("[{}]", index);
    Collect(std::move(slot), (*_frames.back().Node)[static_cast<size_t>(index)], FieldPath(label));
}

void JsonFieldReader::EndList() {
    _frames.pop_back();
}

void JsonFieldReader::ReportBadValue(std::string_view name, const std::string& what) {
    Log::Warning(fmt::format("{}: field '{}' of {} has a value of the wrong type ({}); it keeps its value",
                             _context, FieldPath(name), _where, what));
}

// Copies the JSON and the current _where: frames only point into the caller's document, and the
// next Read replaces _where before the reference is resolved.
void JsonFieldReader::Collect(ReferenceSlot slot, const nlohmann::ordered_json& stored, std::string field) {
    _pending.push_back({std::move(slot), stored, std::move(field), _where});
}

std::string JsonFieldReader::FieldPath(std::string_view name) const {
    // The engine:: prefix is needed, since the member of the same name hides the free function.
    return engine::FieldPath(_frames, name);
}

}  // namespace engine
