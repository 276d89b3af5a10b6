#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Object.h"

namespace engine {

// A weak handle to a scene object or component. It reads as none once its object is destroyed;
// using it then throws MissingObjectError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _liveness(object ? object->GetLiveness() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _object(other.Get()), _liveness(other.GetLivenessBlock()) {}

    bool IsAlive() const { return _liveness && _liveness->object != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // The object, or nullptr when none.
    T* Get() const { return IsAlive() ? _object : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // A Ref to the same object as another type; none when the object is not of that type.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        _object = nullptr;
        _liveness.reset();
    }

    // True when this Ref was set to an object, alive or not (a Ref to a destroyed object still "was set").
    bool WasAssigned() const { return _liveness != nullptr; }

    const std::shared_ptr<detail::Liveness>& GetLivenessBlock() const { return _liveness; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T& Checked() const {
        if (!IsAlive()) {
            throw MissingObjectError(std::string("The object of type ") + typeid(T).name() +
                                     (WasAssigned()
                                          ? " has been destroyed but you are still trying to access it"
                                          : " is not assigned"));
        }
        return *_object;
    }

    T* _object = nullptr;
    std::shared_ptr<detail::Liveness> _liveness;
};

}  // namespace engine
