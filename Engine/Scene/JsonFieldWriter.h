#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// How references to scene objects and components are written.
enum class ReferenceMode {
    // {"ref": "<path below the root>"}, plus "component": "<class>" (and "index" when the object has several
    // of that class) for a component. A target outside the tree is written as null, with a warning: a
    // template can only point into itself.
    Path,
    // {"instance": <id>} for every target, so that a copy can map them without relying on names; targets
    // outside the tree are remembered, and the copy keeps pointing at them.
    Instance,
};

// Writes the serialised fields of components as JSON objects, one component at a time, for the tree of
// scene objects the writer was made for.
class JsonFieldWriter final : public FieldVisitor {
public:
    // The tree is the object and its descendants.
    JsonFieldWriter(const SceneObject& root, ReferenceMode mode);
    // The tree is the whole scene: its root objects are the top level, so paths start with a root's name.
    explicit JsonFieldWriter(const Scene& scene);

    ReferenceMode Mode() const { return _mode; }

    // The component's fields as an object, in the order its Fields function lists them.
    nlohmann::ordered_json Write(const Component& component);

    // Instance mode: the targets outside the tree met so far, by instance id.
    const std::unordered_map<uint64_t, Ref<Object>>& OutsideTargets() const { return _outside; }

    bool IsReading() const override { return false; }

protected:
    const nlohmann::ordered_json* ReadValue(std::string_view /*name*/) override { return nullptr; }
    void WriteValue(std::string_view name, nlohmann::ordered_json value) override;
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
        nlohmann::ordered_json Value;
    };

    nlohmann::ordered_json EncodeReference(const Object* target, std::string_view field);
    // The target's path below the tree's root; nullopt when it is outside the tree.
    std::optional<std::string> PathInTree(const SceneObject& object) const;
    const SceneObject* FindInTree(std::string_view path) const;
    std::string FieldPath(std::string_view name) const;
    std::string Where() const;
    void Pop();

    const SceneObject* _root = nullptr;
    const Scene* _scene = nullptr;
    ReferenceMode _mode;
    const Component* _component = nullptr;
    std::vector<Frame> _frames;
    std::unordered_map<uint64_t, Ref<Object>> _outside;
};

}  // namespace engine
