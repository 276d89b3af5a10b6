#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Engine/Scene/JsonFieldReader.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Component;
class Object;
class SceneObject;

// Data that does not have the shape of a template.
class TemplateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds a detached tree of scene objects from the template format:
//   {"name": "LevelWinPopup", "active": true, "layer": 0, "rect": false,
//    "components": [{"type": "Transform", "fields": {...}}, {"type": "SomeView", "enabled": true, "fields":
//    {...}}], "children": [{...the same shape...}]}
// Missing keys take their defaults. The first component may be the object's transform ("Transform" or
// "RectTransform"); without one the object gets the kind "rect" asks for. An unknown component type is logged
// as an error and skipped. References are set once the whole tree is built. Nothing wakes: the caller
// attaches the tree where it belongs. One builder builds one tree.
class TemplateBuilder {
public:
    // The context names the source in log lines ("Template Popups/LevelWinPopup").
    explicit TemplateBuilder(std::string context);

    // Targets outside the tree that {"instance": id} references may name (a copy keeps pointing at them).
    void SetOutsideTargets(const std::unordered_map<uint64_t, Ref<Object>>* outside) { _outside = outside; }

    // Throws TemplateFormatError when the data is not a template; the partial tree is then discarded.
    std::unique_ptr<SceneObject> Build(const nlohmann::ordered_json& data,
                                       const std::string& defaultName = "New Object");

    // The built object or component that the data gave this instance id ("instance" keys); nullptr when none.
    Object* Built(uint64_t instanceId) const;

private:
    SceneObject& BuildObject(const nlohmann::ordered_json& data, SceneObject* parent,
                             const std::string& defaultName, const std::string& parentLabel,
                             std::unique_ptr<SceneObject>& root);
    void BuildComponents(SceneObject& object, const nlohmann::ordered_json& entries, size_t first,
                         std::unique_ptr<Component> firstComponent, const std::string& label);
    void ReadFields(Component& component, const nlohmann::ordered_json& entry, const std::string& label);
    void RecordInstance(const nlohmann::ordered_json& data, Object& built, const std::string& label);
    Object* Resolve(const nlohmann::ordered_json& stored) const;

    std::string _context;
    JsonFieldReader _reader;
    const std::unordered_map<uint64_t, Ref<Object>>* _outside = nullptr;
    std::unordered_map<uint64_t, Object*> _built;
    SceneObject* _root = nullptr;
};

}  // namespace engine
