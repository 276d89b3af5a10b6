#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;
class SceneObject;
class Transform;

// Edits of the scene graph that only the engine's own builders (templates, Instantiate) make: a tree is
// built detached, where no hook can run on it half made, and joins a scene once it is whole.
class World {
public:
    World() = delete;

    // A detached object with the given transform as its first component. Nothing wakes on it.
    static std::unique_ptr<SceneObject> NewObject(std::string name, std::unique_ptr<Transform> transform);
    // Appends a child to a detached object; no hook runs.
    static SceneObject& AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child);
    // Puts a detached tree at the root of the scene, or under the parent (then in the parent's scene).
    // Nothing wakes yet: call Wake once the placement is final.
    static SceneObject& Attach(std::unique_ptr<SceneObject> tree, Scene& scene,
                               SceneObject* parent = nullptr);
    // The scene that new objects join: the scene being built, else the active scene.
    static Scene* SceneForNewObjects();
    // Brings an attached tree's active state in line: Awake and OnEnable run where it is active.
    static void Wake(SceneObject& object);
};

}  // namespace engine
