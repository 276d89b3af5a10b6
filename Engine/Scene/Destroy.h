#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"

namespace engine {

// Destroys the object at the end of the frame: OnDisable and OnDestroy run once, then every Ref to it reads
// as none. Asking again, or for an object already gone, does nothing.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(static_cast<Object*>(ref.Get()));
}
// The same, at once.
void DestroyImmediate(Object* object);
template <class T>
void DestroyImmediate(const Ref<T>& ref) {
    DestroyImmediate(static_cast<Object*>(ref.Get()));
}

}  // namespace engine
