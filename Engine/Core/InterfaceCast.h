#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// dynamic_cast to an interface, for hot loops over many objects of few classes. The cast is done once per
// class and remembered as the interface's offset in an object of that class (the same for every object of
// one most-derived class), so later casts cost a table look-up. Main thread only.
template <class I, class T>
I* InterfaceCast(T* object) {
    if (!object) {
        return nullptr;
    }
    constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*object);
    auto [it, added] = offsets.try_emplace(type, None);
    char* base = reinterpret_cast<char*>(object);
    if (added) {
        if (I* cast = dynamic_cast<I*>(object)) {
            it->second = reinterpret_cast<char*>(cast) - base;
        }
    }
    return it->second == None ? nullptr : reinterpret_cast<I*>(base + it->second);
}

}  // namespace engine

namespace engine {

// Calls f(component, interface) for each live component of the object (a scene object: anything with
// Components()) that implements I, in component order.
template <class I, class O, class F>
void ForEachImplementing(const O& object, F&& f) {
    for (const auto& owned : object.Components()) {
        auto* component = owned.get();
        if (!component->IsAlive()) {
            continue;
        }
        if (I* i = InterfaceCast<I>(component)) {
            f(*component, *i);
        }
    }
}

// The first live component of the object that implements I, or nullptr.
template <class I, class O>
I* FirstImplementing(const O& object) {
    for (const auto& owned : object.Components()) {
        if (!owned->IsAlive()) {
            continue;
        }
        if (I* i = InterfaceCast<I>(owned.get())) {
            return i;
        }
    }
    return nullptr;
}

}  // namespace engine
