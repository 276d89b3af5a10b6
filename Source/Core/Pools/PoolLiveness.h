#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace game {

// Whether a pooled copy may still be handed out: alive, and neither it nor its object nor any ancestor is
// waiting for its destruction at the end of the frame.
template <class T>
bool IsUsableCopy(const engine::Ref<T>& copy) {
    const T* component = copy.Get();
    if (!component || component->IsDestroyRequested()) {
        return false;
    }
    for (const engine::SceneObject* o = &component->GetSceneObject(); o; o = o->GetParent()) {
        if (!o->IsAlive() || o->IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

}  // namespace game
