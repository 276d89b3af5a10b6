/*
 * Assembles scene objects by writing their private links directly, first as a detached tree and
 * then as part of a scene. The order is NewObject, AddChild, Attach, then Wake.
 */
#include "Engine/Scene/World.h"

#include <stdexcept>

#include "Engine/Application/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace engine {

std::unique_ptr<SceneObject> World::NewObject(std::string name, std::unique_ptr<Transform> transform) {
    if (!transform) {
        throw std::invalid_argument("A scene object needs a transform");
    }
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    transform->_sceneObject = object.get();
    // _components owns the transform and _transform merely points at it, so the pointer must be
    // taken before the move below.
    object->_transform = transform.get();
    object->_components.push_back(std::move(transform));
    return object;
}

SceneObject& World::AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    // Adding here to a parent in a scene would leave the child without that scene, so it is
    // refused.
    if (parent._scene) {
        throw std::logic_error("World::AddChild is for detached trees");
    }
    SceneObject& raw = *child;
    raw._parent = &parent;
    parent._children.push_back(std::move(child));
    return raw;
}

SceneObject& World::Attach(std::unique_ptr<SceneObject> tree, Scene& scene, SceneObject* parent) {
    if (!tree || tree->_parent || tree->_scene) {
        throw std::logic_error("World::Attach takes a detached tree");
    }
    SceneObject& raw = *tree;
    // A parent's own scene takes precedence over the scene argument.
    raw.AttachTo(parent, parent ? parent->_scene : &scene, std::move(tree));
    return raw;
}

void World::Wake(SceneObject& object) {
    object.RefreshActive();
}

Scene* World::SceneForNewObjects() {
    return Application::Get().SceneForNewObjects();
}

}  // namespace engine
