#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// One entry of the service registry: a service class, its registration, and how to make it.
struct ServiceRegistration {
    std::string_view Name;
    std::type_index Type;
    ServiceInfoAttribute Info;
    std::unique_ptr<Service> (*Create)();

    template <class T>
    static ServiceRegistration Of(std::string_view name) {
        static_assert(std::is_base_of_v<Service, T> && !std::is_abstract_v<T>);
        ServiceInfoAttribute info;
        if constexpr (requires { T::ServiceInfo; }) {
            info = T::ServiceInfo;
        }
        return {name, typeid(T), info, [] { return std::unique_ptr<Service>(std::make_unique<T>()); }};
    }
};

#define ZK_SERVICE(Type) ::game::ServiceRegistration::Of<Type>(#Type)

// Every service class of the game, in the order the game declares them (it decides ties of priority).
const std::vector<ServiceRegistration>& GameServiceRegistry();

}  // namespace game
