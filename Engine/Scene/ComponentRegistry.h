#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

// Component classes by name, so that templates can name them. A class registers once, usually through
// ZK_REGISTER_COMPONENT in its .cpp file.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Returns true so that it can initialise a static. A second registration of a name replaces the first.
    static bool Register(std::string name, std::type_index type, Factory factory);
    template <class T>
    static bool Register(std::string name) {
        return Register(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }

    // A new component of the named class, or nullptr when no class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::optional<std::string> NameOf(std::type_index type);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define ZK_REGISTER_COMPONENT_AS(Type, Name) \
    static const bool zkRegistered_##Type [[maybe_unused]] = ::engine::ComponentRegistry::Register<Type>(Name)
#define ZK_REGISTER_COMPONENT(Type) ZK_REGISTER_COMPONENT_AS(Type, #Type)
