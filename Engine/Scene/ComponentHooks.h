#pragma once

#include <concepts>
#include <cstdint>

#include "Engine/Scene/Component.h"

namespace engine {

// What a component class does with the walked hooks, worked out at compile time: which of them it overrides,
// and how to call its FixedUpdate, Update and LateUpdate. AddComponent<T> and the registry's factories
// (ZK_REGISTER_COMPONENT) stamp it on every component they make, so the frame walks and the life-cycle
// broadcasts reach only the components that have something to do there, and call them directly.
//
// A hook counts as overridden when the class, or a base between it and Component, declares it, even as
// private or protected (such a hook is then called through the virtual table). A component made some other
// way, by a class the registry doesn't know, is taken to override all of them.
struct ComponentHooks {
    uint16_t Overrides;
    void (*FixedUpdate)(Component&);
    void (*Update)(Component&);
    void (*LateUpdate)(Component&);
};

namespace detail {

#define ZK_DETAIL_INHERITS(Name)                             \
    template <class T>                                       \
    concept Inherits##Name = requires {                      \
        { &T::Name } -> std::same_as<void (Component::*)()>; \
    };

// Every component made with T is exactly a T, so T's own override is the one to call: directly where it
// is accessible, else through the virtual table.
#define ZK_DETAIL_CALL(Name)                              \
    template <class T>                                    \
    void Call##Name(Component& component) {               \
        if constexpr (requires(T & t) { t.T::Name(); }) { \
            static_cast<T&>(component).T::Name();         \
        } else {                                          \
            component.Name();                             \
        }                                                 \
    }

ZK_DETAIL_INHERITS(Start)
ZK_DETAIL_INHERITS(FixedUpdate)
ZK_DETAIL_INHERITS(Update)
ZK_DETAIL_INHERITS(LateUpdate)
ZK_DETAIL_INHERITS(OnApplicationQuit)
ZK_DETAIL_CALL(FixedUpdate)
ZK_DETAIL_CALL(Update)
ZK_DETAIL_CALL(LateUpdate)

#undef ZK_DETAIL_INHERITS
#undef ZK_DETAIL_CALL

template <class T>
concept InheritsOnApplicationPause = requires {
    { &T::OnApplicationPause } -> std::same_as<void (Component::*)(bool)>;
};
template <class T>
concept InheritsOnApplicationFocus = requires {
    { &T::OnApplicationFocus } -> std::same_as<void (Component::*)(bool)>;
};

template <class T>
constexpr uint16_t OverriddenHooks() {
    uint16_t hooks = 0;
    hooks |= InheritsStart<T> ? 0 : Component::HookStart;
    hooks |= InheritsFixedUpdate<T> ? 0 : Component::HookFixedUpdate;
    hooks |= InheritsUpdate<T> ? 0 : Component::HookUpdate;
    hooks |= InheritsLateUpdate<T> ? 0 : Component::HookLateUpdate;
    hooks |= InheritsOnApplicationPause<T> ? 0 : Component::HookPause;
    hooks |= InheritsOnApplicationFocus<T> ? 0 : Component::HookFocus;
    hooks |= InheritsOnApplicationQuit<T> ? 0 : Component::HookQuit;
    return hooks;
}

}  // namespace detail

template <class T>
requires std::derived_from<T, Component>
inline constexpr ComponentHooks HooksOf{detail::OverriddenHooks<T>(), &detail::CallFixedUpdate<T>,
                                        &detail::CallUpdate<T>, &detail::CallLateUpdate<T>};

// For a component whose class is not known: every hook, called through the virtual table.
extern const ComponentHooks UnknownClassHooks;

}  // namespace engine
