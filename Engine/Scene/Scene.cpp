/*
 * Destroys the owned roots here, where SceneObject is a complete type, and hands them out as a
 * snapshot of non-owning pointers.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/SceneObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) {
        out.push_back(r.get());
    }
    return out;
}

}  // namespace engine
