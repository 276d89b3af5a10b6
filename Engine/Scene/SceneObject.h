#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHooks.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Scene;
class Transform;

// A node of a scene: a name, an active flag, a layer, a parent and children, and components.
// It owns its children and its components; the first component is always its Transform.
class SceneObject final : public Object {
public:
    // A new active object at the root of the scene being built, else of the active scene.
    static Ref<SceneObject> Create(std::string name = "New Object");
    // A new active object under the parent (no parent: as above).
    static Ref<SceneObject> Create(std::string name, SceneObject* parent);
    // A new object with a RectTransform in place of its Transform.
    static Ref<SceneObject> CreateWithRect(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    std::string GetName() const override { return _name; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }

    SceneObject* GetParent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject& GetChild(size_t index) const { return *_children.at(index); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves the object under a new parent (nullptr: the root of its scene). With worldPositionStays the
    // world placement is kept, else the local placement.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    // The descendant at a relative path of child names ("Panel/ContinueButton"); nullptr when none.
    SceneObject* Find(std::string_view path) const;
    // The path of this object below the ancestor ("" for the ancestor itself; from the root when the
    // ancestor is not one).
    std::string GetPathFrom(const SceneObject& ancestor) const;

    // Keeps the root of this object alive across single scene loads.
    void DontDestroyOnLoad();

    // Constructs a T with the arguments; its hooks are known from T (ComponentHooks.h).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component)._hooks = &HooksOf<T>;
        if constexpr (std::is_base_of_v<Transform, T>) {
            return static_cast<T&>(ReplaceTransform(std::move(component)));
        } else {
            return static_cast<T&>(AttachComponent(std::move(component)));
        }
    }
    // Adds an already built component (the template loader builds them by class name). Made by the
    // registry, it knows its hooks; otherwise they are looked up by its class, else taken to be all.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) {
                out.push_back(t);
            }
            return true;
        });
        return out;
    }

    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->_parent) {
            if (includeInactive || o->_activeInHierarchy) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Visits this object and its descendants depth first while the visitor returns true.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visitor) const {
        if (!includeInactive && !_activeInHierarchy) {
            return true;
        }
        if (!visitor(*this)) {
            return false;
        }
        for (auto& child : _children) {
            if (!child->VisitTree(includeInactive, visitor)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class Scene;
    friend class Component;
    friend class Application;
    friend class World;

    explicit SceneObject(std::string name);

    Component& AttachComponent(std::unique_ptr<Component> component);
    Transform& ReplaceTransform(std::unique_ptr<Transform> transform);
    static Ref<SceneObject> CreateIn(std::string name, SceneObject* parent,
                                     std::unique_ptr<Transform> transform);

    // Ownership moves between parents and scene roots.
    std::unique_ptr<SceneObject> Detach();
    void AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index = -1);
    void SetSceneRecursive(Scene* scene);

    bool ComputeActiveInHierarchy() const;
    // Brings the cached flag of this subtree in line and runs the enable or disable hooks.
    void RefreshActive();

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    int _layer = 0;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return GetSceneObject().GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return GetSceneObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return GetSceneObject().GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return GetSceneObject().GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
