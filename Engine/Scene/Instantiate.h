#pragma once

#include <type_traits>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

// A deep copy of the original's tree: every object with its name, active flag and layer, and every component
// by its registered class with its serialised fields. References into the copied tree point into the copy;
// references outside it keep their targets. The copy lands at the root of the active scene (at the original's
// world placement), or under the parent (keeping its local placement, or its world placement with
// worldPositionStays). Once the whole copy is in place, with its fields and references, its components wake
// (Awake, OnEnable) inside the call where it is active in the hierarchy. The copy keeps the original's name.
// None, with an error logged, when the copy can't be made.
Ref<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);

namespace detail {
Ref<Component> InstantiateComponent(const Component& original, SceneObject* parent);
}

// Copies the component's scene object, as above, and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const T& originalComponent,
                                                            SceneObject* parent = nullptr) {
    return detail::InstantiateComponent(originalComponent, parent).template As<T>();
}

}  // namespace engine
