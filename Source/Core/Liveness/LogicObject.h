#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Errors.h"

namespace game {

namespace detail {
// Shared between a logic object and every handle to it; cleared when the object goes.
struct LogicLiveness {
    bool Alive = true;
};
}  // namespace detail

// Base of a logic object that is not a component (a building, a character, a power-up). Exactly one manager
// or service owns it (a std::unique_ptr, or a member); every other holder keeps a LogicRef, which reads as
// none from the moment the object is destroyed. A copy is a new object with handles of its own.
class LogicObject {
public:
    LogicObject() : _liveness(std::make_shared<detail::LogicLiveness>()) {}
    LogicObject(const LogicObject&) : LogicObject() {}
    LogicObject& operator=(const LogicObject&) { return *this; }
    virtual ~LogicObject() { _liveness->Alive = false; }

    std::shared_ptr<const detail::LogicLiveness> GetLiveness() const { return _liveness; }

private:
    std::shared_ptr<detail::LogicLiveness> _liveness;
};

// A weak handle to a LogicObject, as engine::Ref is to a scene object: none once the object is destroyed, and
// using it then throws engine::MissingObjectError instead of touching freed memory. Copying one costs a
// reference count; main thread only, like the logic it points at.
template <class T>
class LogicRef {
public:
    LogicRef() = default;
    LogicRef(std::nullptr_t) {}
    LogicRef(T* object) : _object(object), _liveness(object ? object->GetLiveness() : nullptr) {}
    LogicRef(T& object) : LogicRef(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> LogicRef(const LogicRef<U>& other)
        : _object(other.Get()), _liveness(other.IsAlive() ? other.GetLivenessBlock() : nullptr) {}

    bool IsAlive() const { return _liveness && _liveness->Alive; }
    explicit operator bool() const { return IsAlive(); }

    // The object, or nullptr when none.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        _object = nullptr;
        _liveness.reset();
    }

    const std::shared_ptr<const detail::LogicLiveness>& GetLivenessBlock() const { return _liveness; }

    template <class U>
    bool operator==(const LogicRef<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T& Checked() const {
        if (!IsAlive()) {
            throw engine::MissingObjectError(std::string("The logic object of type ") + typeid(T).name() +
                                             (_liveness ? " has been destroyed but you are still trying to "
                                                          "access it"
                                                        : " is not assigned"));
        }
        return *_object;
    }

    T* _object = nullptr;
    std::shared_ptr<const detail::LogicLiveness> _liveness;
};

}  // namespace game
