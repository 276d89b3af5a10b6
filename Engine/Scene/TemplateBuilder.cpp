/*
 * Turns parsed JSON into a detached tree of scene objects in two passes. BuildObject calls itself
 * for each child, makes the object with its transform, hands the other entries to BuildComponents
 * and notes instance ids in _built on the way. Only then does _reader call back into Resolve,
 * which looks in _built, in the outside targets or along a path from _root. A wrongly shaped
 * object or component entry ends the build with TemplateFormatError, while an unknown component
 * type is merely logged.
 */
#include "Engine/Scene/TemplateBuilder.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Gives nullptr only for a missing key. A key holding JSON null still yields a pointer, so the
// Optional readers refuse "name": null instead of using the fallback. The pointer leads into data
// and lives no longer than it does.
const Json* Member(const Json& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

// The label is the object's path in the tree, so a message reads: 'Popup/Title': "layer" should be
// a whole number, not string.
[[noreturn]] void Malformed(const std::string& label, const char* key, const char* expected,
                            const Json& found) {
    throw TemplateFormatError(
        fmt::format("'{}': \"{}\" should be {}, not {}", label, key, expected, found.type_name()));
}

std::string OptionalString(const Json& data, const char* key, const std::string& fallback,
                           const std::string& label) {
    const Json* v = Member(data, key);
    if (!v) {
        return fallback;
    }
    if (!v->is_string()) {
        Malformed(label, key, "text", *v);
    }
    return v->get<std::string>();
}

bool OptionalBool(const Json& data, const char* key, bool fallback, const std::string& label) {
    const Json* v = Member(data, key);
    if (!v) {
        return fallback;
    }
    if (!v->is_boolean()) {
        Malformed(label, key, "true or false", *v);
    }
    return v->get<bool>();
}

// 3 is accepted but 3.0 is refused, because the parser stores it as a floating-point number.
int OptionalInt(const Json& data, const char* key, int fallback, const std::string& label) {
    const Json* v = Member(data, key);
    if (!v) {
        return fallback;
    }
    if (!v->is_number_integer()) {
        Malformed(label, key, "a whole number", *v);
    }
    return v->get<int>();
}

// nullptr means the key is absent; an empty list comes back as a valid pointer, so callers test
// for both where it matters.
const Json* OptionalArray(const Json& data, const char* key, const std::string& label) {
    const Json* v = Member(data, key);
    if (v && !v->is_array()) {
        Malformed(label, key, "a list", *v);
    }
    return v;
}

// Ids and indexes: whole numbers from zero up, however the JSON holds them.
bool IsCount(const Json& v) {
    // Parsed text holds 5 as unsigned, but JSON assembled in code from an int holds it as signed,
    // hence the second test. -1 fails both.
    return v.is_number_unsigned() || (v.is_number_integer() && v.get<int64_t>() >= 0);
}

std::string ComponentType(const Json& entry, const std::string& label) {
    if (!entry.is_object()) {
        throw TemplateFormatError(
            fmt::format("'{}': a component is {}, not an object", label, entry.type_name()));
    }
    const Json* type = Member(entry, "type");
    if (!type) {
        throw TemplateFormatError(fmt::format("'{}': a component has no \"type\"", label));
    }
    if (!type->is_string()) {
        Malformed(label, "type", "text", *type);
    }
    return type->get<std::string>();
}

}  // namespace

// _context is declared before _reader and so is initialized first: it copies the string before
// _reader moves it away. Swapping the two members in the header would leave _context with a
// moved-from string.
TemplateBuilder::TemplateBuilder(std::string context) : _context(context), _reader(std::move(context)) {}

std::unique_ptr<SceneObject> TemplateBuilder::Build(const Json& data, const std::string& defaultName) {
    if (!data.is_object()) {
        throw TemplateFormatError(fmt::format("the top level is {}, not an object", data.type_name()));
    }
    std::unique_ptr<SceneObject> root;
    BuildObject(data, nullptr, defaultName, std::string(), root);
    // Resolve searches from _root, so this must be set before the second pass. It does not own the
    // tree: _root and the pointers in _built hold only while the caller keeps the returned object
    // alive.
    _root = root.get();
    // Second pass: every object and component now exists, so references may point anywhere in the tree.
    _reader.ResolveReferences([this](const Json& stored) { return Resolve(stored); });
    return root;
}

Object* TemplateBuilder::Built(uint64_t instanceId) const {
    auto it = _built.find(instanceId);
    return it == _built.end() ? nullptr : it->second;
}

// Only the top call has no parent, and only that call fills root. From then on the caller's root
// owns everything built so far, so an exception deeper down frees the partial tree.
SceneObject& TemplateBuilder::BuildObject(const Json& data, SceneObject* parent,
                                          const std::string& defaultName, const std::string& parentLabel,
                                          std::unique_ptr<SceneObject>& root) {
    if (!data.is_object()) {
        throw TemplateFormatError(
            fmt::format("'{}': a child is {}, not an object", parentLabel, data.type_name()));
    }
    // The name is not known yet while it is being read, so an error here is labelled "Popup/?";
    // afterwards the label becomes "Popup/Title".
    std::string name =
        OptionalString(data, "name", defaultName, parent ? parentLabel + "/?" : "the top level");
    std::string label = parent ? parentLabel + "/" + name : name;
    const Json* entries = OptionalArray(data, "components", label);

    // The first component may be the transform; else the object gets the kind "rect" asks for.
    std::unique_ptr<Transform> transform;
    // Stays set when the first entry is an ordinary component, and is then passed to
    // BuildComponents so that it is not created twice. It is null for an unknown type, which
    // BuildComponents reports.
    std::unique_ptr<Component> firstComponent;
    if (entries && !entries->empty()) {
        firstComponent = ComponentRegistry::Create(ComponentType((*entries)[0], label));
        if (dynamic_cast<Transform*>(firstComponent.get())) {
            // Ownership moves from one pointer to the other. The static_cast relies on the
            // dynamic_cast just above having succeeded.
            transform.reset(static_cast<Transform*>(firstComponent.release()));
        }
    }
    // Must be noted before the defaults below fill in transform, or the first entry would be taken
    // for a transform's and skipped as a component.
    bool transformListed = transform != nullptr;
    // Tests for the key itself, so a listed RectTransform without any "rect" key gives no warning,
    // while one with "rect": false does.
    if (Member(data, "rect")) {
        bool rect = OptionalBool(data, "rect", false, label);
        bool isRect = dynamic_cast<RectTransform*>(transform.get()) != nullptr;
        if (!transform) {
            if (rect) {
                transform = std::make_unique<RectTransform>();
            }
        } else if (rect != isRect) {
            Log::Warning(
                fmt::format("{}: '{}' has \"rect\": {} but its first component is a {}; the component wins",
                            _context, label, rect, transform->GetTypeName()));
        }
    }
    if (!transform) {
        transform = std::make_unique<Transform>();
    }
    // Taken before the pointer is moved into the object. The transform itself stays where it is in
    // memory, so the reference remains good.
    Transform& placement = *transform;

    auto owned = World::NewObject(name, std::move(transform));
    SceneObject& object = *owned;
    // The object joins its owner before the rest of its data is read, so a later throw finds it
    // already owned by the tree.
    if (parent) {
        World::AddChild(*parent, std::move(owned));
    } else {
        root = std::move(owned);
    }
    object.SetActive(OptionalBool(data, "active", true, label));
    object.SetLayer(OptionalInt(data, "layer", 0, label));
    RecordInstance(data, object, label);

    if (entries) {
        size_t first = 0;
        // The listed transform is already part of the object, so only its fields and id are read
        // here, and the loop over components starts at entry 1.
        if (transformListed) {
            ReadFields(placement, (*entries)[0], label);
            RecordInstance((*entries)[0], placement, label);
            first = 1;
        }
        BuildComponents(object, *entries, first, std::move(firstComponent), label);
    }
    if (const Json* children = OptionalArray(data, "children", label)) {
        for (const Json& child : *children) {
            BuildObject(child, &object, "New Object", label, root);
        }
    }
    return object;
}

void TemplateBuilder::BuildComponents(SceneObject& object, const Json& entries, size_t first,
                                      std::unique_ptr<Component> firstComponent, const std::string& label) {
    // first is 0 or 1. At 0 the component made by BuildObject is used for entry 0 if there is one;
    // later entries are created here.
    for (size_t i = first; i < entries.size(); ++i) {
        const Json& entry = entries[i];
        std::string type = ComponentType(entry, label);
        std::unique_ptr<Component> component =
            i == 0 && firstComponent ? std::move(firstComponent) : ComponentRegistry::Create(type);
        if (!component) {
            Log::Error(
                fmt::format("{}: unknown component type '{}' on '{}'; it is skipped", _context, type, label));
            continue;
        }
        // An object has exactly one transform, and it is component 0, so a later one is dropped
        // along with its fields and instance id. A reference to that id then finds nothing in
        // _built.
        if (dynamic_cast<Transform*>(component.get())) {
            Log::Error(fmt::format("{}: '{}' lists the transform {} after its first component; it is skipped",
                                   _context, label, type));
            continue;
        }
        bool enabled = OptionalBool(entry, "enabled", true, label);
        // The object is detached, so adding wakes nothing.
        Component& added = object.AddComponent(std::move(component));
        added.SetEnabled(enabled);
        ReadFields(added, entry, label);
        RecordInstance(entry, added, label);
    }
}

void TemplateBuilder::ReadFields(Component& component, const Json& entry, const std::string& label) {
    const Json* fields = Member(entry, "fields");
    if (!fields) {
        return;
    }
    if (!fields->is_object()) {
        Malformed(label, "fields", "an object", *fields);
    }
    _reader.Read(component, *fields, fmt::format("{} on '{}'", component.GetTypeName(), label));
}

// The key is optional. When two entries share an id, the one recorded last replaces the earlier
// one.
void TemplateBuilder::RecordInstance(const Json& data, Object& built, const std::string& label) {
    const Json* id = Member(data, "instance");
    if (!id) {
        return;
    }
    if (!IsCount(*id)) {
        Malformed(label, "instance", "an instance id", *id);
    }
    _built[id->get<uint64_t>()] = &built;
}

// Accepts {"instance": 7}, or {"ref": "<path>"} with optional "component" and "index"; "instance"
// wins if both are there. Failures are plain std::runtime_error, thrown through
// _reader.ResolveReferences.
Object* TemplateBuilder::Resolve(const Json& stored) const {
    if (!stored.is_object()) {
        throw std::runtime_error(fmt::format("a reference is an object, not {}", stored.type_name()));
    }
    if (const Json* id = Member(stored, "instance")) {
        if (!IsCount(*id)) {
            throw std::runtime_error("\"instance\" is not an instance id");
        }
        uint64_t value = id->get<uint64_t>();
        // Objects of this tree come before outside targets, so in a copy an id that exists in both
        // leads to the copied object.
        if (Object* inside = Built(value)) {
            return inside;
        }
        if (_outside) {
            if (auto it = _outside->find(value); it != _outside->end()) {
                // None when that object has gone since.
                return it->second.Get();
            }
        }
        throw std::runtime_error("it points outside the tree");
    }
    const Json* ref = Member(stored, "ref");
    if (!ref || !ref->is_string()) {
        throw std::runtime_error("a reference needs \"ref\": \"<path>\"");
    }
    const std::string& path = ref->get_ref<const std::string&>();
    SceneObject* target = _root->Find(path);
    if (!target) {
        throw std::runtime_error(fmt::format("there is no object at '{}'", path));
    }
    const Json* type = Member(stored, "component");
    // Without "component" the reference means the scene object itself.
    if (!type) {
        return target;
    }
    if (!type->is_string()) {
        throw std::runtime_error("\"component\" is not a class name");
    }
    int index = 0;
    if (const Json* i = Member(stored, "index")) {
        if (!IsCount(*i)) {
            throw std::runtime_error("\"index\" is not a count");
        }
        index = i->get<int>();
    }
    const std::string& name = type->get_ref<const std::string&>();
    // Counts live components whose type name matches exactly. With components Transform, A, A and
    // index 1, the first A compares 0 with 1 and raises seen to 1, and the second matches. The
    // order of the tests matters: seen grows only for a live component of that name.
    int seen = 0;
    for (auto& c : target->Components()) {
        if (c->IsAlive() && c->GetTypeName() == name && seen++ == index) {
            return c.get();
        }
    }
    throw std::runtime_error(index == 0 ? fmt::format("'{}' has no {}", path, name)
                                        : fmt::format("'{}' has no {} #{}", path, name, index));
}

}  // namespace engine
