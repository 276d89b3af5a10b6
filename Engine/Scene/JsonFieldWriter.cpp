/*
 * Builds a component's JSON from the inside out: each nested object, list or element gets a frame
 * of its own, and closing it moves the finished value into the frame below. Write starts with one
 * root frame, runs the component's Fields and returns what that frame holds. References are
 * encoded on the way, as ids or as paths that are looked up again to check that they lead back to
 * the same object. Targets met outside the tree in Instance mode pile up over successive Write
 * calls.
 */
#include "Engine/Scene/JsonFieldWriter.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldPath.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

JsonFieldWriter::JsonFieldWriter(const SceneObject& root, ReferenceMode mode) : _root(&root), _mode(mode) {}

JsonFieldWriter::JsonFieldWriter(const Scene& scene) : _scene(&scene), _mode(ReferenceMode::Path) {}

nlohmann::ordered_json JsonFieldWriter::Write(const Component& component) {
    // Kept only during the call, so that warnings can name the component; Where falls back to a
    // general phrase at other times.
    _component = &component;
    _frames.clear();
    _frames.push_back({std::string(), nlohmann::ordered_json::object()});
    // Fields is one function for reading and writing; a writer only reads the members.
    const_cast<Component&>(component).Fields(*this);
    nlohmann::ordered_json out = std::move(_frames.front().Value);
    _frames.clear();
    _component = nullptr;
    return out;
}

void JsonFieldWriter::WriteValue(std::string_view name, nlohmann::ordered_json value) {
    _frames.back().Value[std::string(name)] = std::move(value);
}

void JsonFieldWriter::VisitReference(std::string_view name, ReferenceSlot slot) {
    _frames.back().Value[std::string(name)] = EncodeReference(slot.Get(), FieldPath(name));
}

bool JsonFieldWriter::BeginObject(std::string_view name) {
    _frames.push_back({std::string(name), nlohmann::ordered_json::object()});
    return true;
}

void JsonFieldWriter::EndObject() {
    Pop();
}

// Hands the member's own count back, so the list is written at its present length; an empty list
// still becomes an empty array.
int JsonFieldWriter::BeginList(std::string_view name, int count) {
    _frames.push_back({std::string(name), nlohmann::ordered_json::array()});
    return count;
}

void JsonFieldWriter::BeginElement(int index) {
    _frames.push_back({fmt::format("[{}]", index), nlohmann::ordered_json::object()});
}

void JsonFieldWriter::EndElement() {
    Pop();
}

void JsonFieldWriter::VisitElementReference(int index, ReferenceSlot slot) {
    _frames.back().Value.push_back(EncodeReference(slot.Get(), FieldPath(fmt::format("[{}]", index))));
}

void JsonFieldWriter::EndList() {
    Pop();
}

void JsonFieldWriter::ReportBadValue(std::string_view name, const std::string& what) {
    Log::Warning(fmt::format("Field '{}' of {} could not be written: {}", FieldPath(name), Where(), what));
}

void JsonFieldWriter::Pop() {
    // The root frame stays on the stack, because Write takes its value from there after Fields
    // returns.
    if (_frames.size() < 2) {
        return;
    }
    Frame done = std::move(_frames.back());
    _frames.pop_back();
    auto& parent = _frames.back().Value;
    // List elements are appended in the order they close, and their "[0]" style labels serve only
    // for field paths in warnings. In an object the label is the key.
    if (parent.is_array()) {
        parent.push_back(std::move(done.Value));
    } else {
        parent[done.Label] = std::move(done.Value);
    }
}

nlohmann::ordered_json JsonFieldWriter::EncodeReference(const Object* target, std::string_view field) {
    if (!target) {
        return nullptr;
    }
    const auto* component = dynamic_cast<const Component*>(target);
    const auto* object = component ? &component->GetSceneObject() : dynamic_cast<const SceneObject*>(target);
    // A component is located through the scene object that owns it. A target that is neither kind
    // has no path and counts as outside the tree.
    std::optional<std::string> path = object ? PathInTree(*object) : std::nullopt;

    if (_mode == ReferenceMode::Instance) {
        if (!path) {
            // A target met again keeps its first entry, as emplace does not replace an existing
            // id.
            _outside.emplace(target->GetInstanceId(), Ref<Object>(const_cast<Object*>(target)));
        }
        return {{"instance", target->GetInstanceId()}};
    }

    if (!path) {
        Log::Warning(
            fmt::format("Field '{}' of {} points outside the tree being written ('{}'); written as none",
                        field, Where(), target->GetName()),
            _component);
        return nullptr;
    }
    // The reference is still written after this warning. With two siblings "Row", a reference to
    // the second is stored with the path of the first and would be looked up as the first.
    if (FindInTree(*path) != object) {
        // Siblings share the name: the path finds the first of them.
        Log::Warning(fmt::format("Field '{}' of {} points at '{}', a path that names more than one object",
                                 field, Where(), *path),
                     _component);
    }
    nlohmann::ordered_json out{{"ref", *path}};
    if (component) {
        std::string type = component->GetTypeName();
        int index = 0;
        // Counts the live components of the same class that come before the target. With
        // components A, B, A on one object, the last A gets index 1; the first gets 0, which is
        // left out of the JSON. Destroyed components are skipped so that they do not shift the
        // number.
        for (auto& c : object->Components()) {
            if (c.get() == component) {
                break;
            }
            if (c->IsAlive() && c->GetTypeName() == type) {
                ++index;
            }
        }
        out["component"] = type;
        if (index > 0) {
            out["index"] = index;
        }
    }
    return out;
}

std::optional<std::string> JsonFieldWriter::PathInTree(const SceneObject& object) const {
    if (_root) {
        if (!object.IsChildOf(*_root)) {
            return std::nullopt;
        }
        return object.GetPathFrom(*_root);
    }
    if (object.GetScene() != _scene) {
        return std::nullopt;
    }
    const SceneObject* top = &object;
    while (top->GetParent()) {
        top = top->GetParent();
    }
    // For a button two levels below the root object "Canvas", this joins "Canvas" and
    // "Panel/Button" into "Canvas/Panel/Button". A root object is just its own name.
    return top == &object ? top->Name() : top->Name() + "/" + object.GetPathFrom(*top);
}

const SceneObject* JsonFieldWriter::FindInTree(std::string_view path) const {
    if (_root) {
        return _root->Find(path);
    }
    // Reverses PathInTree for a scene: "Canvas/Panel/Button" splits into the root name "Canvas"
    // and the rest "Panel/Button". Without a slash the rest is empty.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneObject* root : _scene->GetRootObjects()) {
        if (root->IsAlive() && root->Name() == first) {
            // Only the first live root with this name is searched, even if the rest of the path
            // exists under a later one.
            return root->Find(rest);
        }
    }
    return nullptr;
}

std::string JsonFieldWriter::FieldPath(std::string_view name) const {
    return engine::FieldPath(_frames, name);
}

std::string JsonFieldWriter::Where() const {
    if (!_component) {
        return "a component";
    }
    return fmt::format("{} on '{}'", _component->GetTypeName(), _component->GetName());
}

}  // namespace engine
