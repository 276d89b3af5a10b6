#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Scene/ComponentHooks.h"

namespace engine {

// Component classes by name, so that templates can name them. A class registers once, usually through
// ZK_REGISTER_COMPONENT in its .cpp file. The registry also knows each class's hooks (ComponentHooks.h), and
// the components it makes carry them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Returns true so that it can initialise a static. A second registration of a name replaces the first.
    // A factory registered this way makes components taken to override every hook, unless hooks are given
    // (they must then be those of the class the factory makes).
    static bool Register(std::string name, std::type_index type, Factory factory,
                         const ComponentHooks* hooks = nullptr);
    template <class T>
    static bool Register(std::string name) {
        return Register(
            std::move(name), typeid(T),
            [] {
                std::unique_ptr<Component> component(new T());
                component->_hooks = &HooksOf<T>;
                return component;
            },
            &HooksOf<T>);
    }

    // A new component of the named class, or nullptr when no class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::optional<std::string> NameOf(std::type_index type);
    // The hooks of a registered class; nullptr when the class is not registered.
    static const ComponentHooks* ClassHooks(std::type_index type);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define ZK_REGISTER_COMPONENT_AS(Type, Name) \
    static const bool zkRegistered_##Type [[maybe_unused]] = ::engine::ComponentRegistry::Register<Type>(Name)
#define ZK_REGISTER_COMPONENT(Type) ZK_REGISTER_COMPONENT_AS(Type, #Type)
