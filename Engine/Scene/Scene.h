/*
 * Declares a named owner of root objects whose friends change the root list and the loaded flag
 * directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: a name and its root objects, which it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    size_t RootCount() const { return _roots.size(); }
    // Throws std::out_of_range for an index past the last root.
    SceneObject& GetRoot(size_t index) const { return *_roots.at(index); }
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Application;

    std::string _name;
    bool _loaded = false;
    // Roots only: a child is owned by its parent's list, and reparenting moves the unique_ptr
    // between them.
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
