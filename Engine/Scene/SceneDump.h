#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class JsonFieldWriter;
class Scene;
class SceneObject;

// Scene objects as JSON in the template format, so that a dump loads back as a template: for tests and
// debugging.

// The object and its descendants. References inside the tree are paths below the object; one that points
// outside is written as none, with a warning.
nlohmann::ordered_json DumpObject(const SceneObject& object);

// The scene as one tree named after it, whose children are the scene's root objects; references between
// them are paths that start with a root's name.
nlohmann::ordered_json DumpScene(const Scene& scene);

// The object and its descendants, references written as the writer's mode says. In Instance mode every
// object and component also carries its "instance" id (Instantiate maps references with them).
nlohmann::ordered_json DumpObject(const SceneObject& object, JsonFieldWriter& writer);

}  // namespace engine
