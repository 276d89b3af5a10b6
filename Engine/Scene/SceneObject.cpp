/*
 * Implements the tree of scene objects: creation, attaching components, reparenting, path lookup
 * and the active state. Once attached, an object is owned by one list, its parent's _children or
 * its scene's _roots, and it changes owner through Detach followed by AttachTo. RefreshActive then
 * recomputes the cached active flag from the top down and lets the components react. Hooks can run
 * during that step, so the links to parent, scene and transform are set before it.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go first, while this object is still whole.
    _children.clear();
    _components.clear();
}

Ref<SceneObject> SceneObject::Create(std::string name) {
    return Create(std::move(name), nullptr);
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateIn(std::move(name), parent, std::make_unique<Transform>());
}

Ref<SceneObject> SceneObject::CreateWithRect(std::string name, SceneObject* parent) {
    return CreateIn(std::move(name), parent, std::make_unique<RectTransform>());
}

Ref<SceneObject> SceneObject::CreateIn(std::string name, SceneObject* parent,
                                       std::unique_ptr<Transform> transform) {
    auto& app = Application::Get();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    // The component list is still empty here, so the transform becomes its first entry.
    transform->_sceneObject = raw;
    raw->_transform = transform.get();
    raw->_components.push_back(std::move(transform));
    Scene* scene = parent ? parent->_scene : app.SceneForNewObjects();
    raw->AttachTo(parent, scene, std::move(object));
    // Comes after AttachTo because the active state depends on the parent and the scene.
    raw->RefreshActive();
    return Ref<SceneObject>(raw);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) {
        throw std::invalid_argument("AddComponent: no component");
    }
    // A transform that arrives through the untyped overload is sent to ReplaceTransform, so the
    // object does not end up with two. Ownership passes from the released pointer to a new
    // unique_ptr over the same component.
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        component.release();
        return ReplaceTransform(std::unique_ptr<Transform>(t));
    }
    Component* raw = component.get();
    if (!raw->_hooks) {
        // typeid on the dereferenced pointer gives the actual class, not Component. Hooks that
        // were already set are kept.
        const ComponentHooks* known = ComponentRegistry::ClassHooks(typeid(*raw));
        raw->_hooks = known ? known : &UnknownClassHooks;
    }
    raw->_sceneObject = this;
    _components.push_back(std::move(component));
    // Wakes (and switches on) at once when the object is active.
    raw->RefreshState();
    return *raw;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    return AttachComponent(std::move(component));
}

Transform& SceneObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    // A RectTransform takes the place of the plain Transform, keeping the local placement.
    Transform* old = _transform;
    transform->_sceneObject = this;
    if (old) {
        transform->CopyPlacementFrom(*old);
    }
    Transform* raw = transform.get();
    auto it = std::find_if(_components.begin(), _components.end(),
                           [old](const std::unique_ptr<Component>& c) { return c.get() == old; });
    // Keeps the old transform in memory while the new one takes over its slot and the _transform
    // pointer; it is freed on leaving this function, after the new one has been refreshed.
    std::unique_ptr<Component> previous;
    if (it != _components.end()) {
        previous = std::move(*it);
        *it = std::move(transform);
    } else {
        // With no old transform in the list, inserting at the front keeps the transform the first
        // component.
        _components.insert(_components.begin(), std::move(transform));
    }
    _transform = raw;
    if (previous) {
        previous->MarkDead();
    }
    raw->RefreshState();
    return *raw;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // While the object is being destroyed the flag is stored, but no refresh follows.
    if (!_destroying) {
        RefreshActive();
    }
}

// Reads the parent's cached flag instead of walking up the chain, so a parent must be updated
// before its children, as RefreshActive does. A root is inactive while its scene is not loaded or
// is still being built, even when its own flag is true.
bool SceneObject::ComputeActiveInHierarchy() const {
    if (!_activeSelf || _destroying) {
        return false;
    }
    if (_parent) {
        return _parent->_activeInHierarchy;
    }
    auto* app = Application::Current();
    return _scene && _scene->_loaded && (!app || _scene != app->_buildingScene);
}

void SceneObject::RefreshActive() {
    bool now = ComputeActiveInHierarchy();
    bool changed = now != _activeInHierarchy;
    _activeInHierarchy = now;
    // An object that stays inactive needs no work. One that stays active still refreshes its
    // components, but returns before the children, whose state does not depend on anything that
    // changed.
    if (!changed && !now) {
        return;
    }
    Ref<SceneObject> self(this);
    // Components in order, then children; hooks may add or destroy things, so walk by Ref.
    std::vector<Ref<Component>> components;
    components.reserve(_components.size());
    for (auto& c : _components) {
        components.emplace_back(c.get());
    }
    for (auto& c : components) {
        if (c) {
            c->RefreshState();
        }
        // A hook may have destroyed this object, after which no member may be touched.
        if (!self) {
            return;
        }
    }
    if (!changed) {
        return;
    }
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (auto& child : _children) {
        children.emplace_back(child.get());
    }
    for (auto& child : children) {
        // A hook may have moved this child to another parent; SetParent refreshes it there, so it
        // is skipped here.
        if (child && child->_parent == this) {
            child->RefreshActive();
        }
        if (!self) {
            return;
        }
    }
}

// A linear search of the owning list; -1 when the object is not in it.
int SceneObject::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int current = GetSiblingIndex();
    if (current < 0) {
        return;
    }
    // The index counts positions in the list without this object. Moving A to 2 in A, B, C leaves
    // B, C after the erase, and inserting at 2 gives B, C, A. Negative values clamp to the front
    // and large ones to the end.
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

// The returned pointer is the sole owner, so dropping it destroys the whole subtree. _parent and
// _scene keep their old values until AttachTo sets them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::unique_ptr<SceneObject>& o) { return o.get() == this; });
    if (it == list.end()) {
        throw std::logic_error("Scene object is not held by its owner");
    }
    auto self = std::move(*it);
    list.erase(it);
    return self;
}

void SceneObject::AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index) {
    _parent = parent;
    auto& list = parent ? parent->_children : scene->_roots;
    // The default of -1 and any index beyond the end append.
    if (index < 0 || index > static_cast<int>(list.size())) {
        list.push_back(std::move(self));
    } else {
        list.insert(list.begin() + index, std::move(self));
    }
    // Each object stores its own scene pointer, so the whole subtree has to be updated.
    SetSceneRecursive(parent ? parent->_scene : scene);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

// The walk starts at this object, so an object counts as a child of itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    if (parent == this) {
        Log::Error(fmt::format("Can't make '{}' a child of itself", _name), this);
        return;
    }
    // Such a move would close a cycle: the subtree would own itself and be cut off from the
    // scene's roots.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(fmt::format("Can't make '{}' a child of its own descendant '{}'", _name, parent->_name),
                   this);
        return;
    }
    // Must be read before the move, while the old parent still determines it.
    Placement world = _transform->GetWorldPlacement();
    Scene* scene = parent ? parent->_scene : _scene;
    auto self = Detach();
    AttachTo(parent, scene, std::move(self));
    if (worldPositionStays) {
        _transform->SetWorldPlacement(world);
    }
    _transform->OnParentChanged();
    if (!_destroying) {
        RefreshActive();
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" finds the same object as "A/B", and an empty path
        // gives this object.
        if (name.empty()) {
            continue;
        }
        const SceneObject* next = nullptr;
        for (auto& child : current->_children) {
            // The first live child with the name wins and there is no backtracking: with two
            // children "A", the path "A/B" is looked up only below the first live one.
            if (child->_name == name && child->IsAlive()) {
                next = child.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::GetPathFrom(const SceneObject& ancestor) const {
    // Names are collected from this object upwards and joined in reverse. For C under B under A,
    // with A as the ancestor, the chain is C, B and the path "B/C".
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o && o != &ancestor; o = o->_parent) {
        chain.push_back(o);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->_name;
    }
    return path;
}

void SceneObject::DontDestroyOnLoad() {
    // A child shares its parent's scene, so the topmost object is moved and takes its whole tree
    // along.
    SceneObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    auto& app = Application::Get();
    Scene& kept = app.KeptScene();
    // Already kept, so a repeated call changes nothing, not even the order of the roots.
    if (root->_scene == &kept) {
        return;
    }
    auto self = root->Detach();
    root->AttachTo(nullptr, &kept, std::move(self));
    // The active state of a root depends on its scene, which has just changed.
    root->RefreshActive();
}

}  // namespace engine
