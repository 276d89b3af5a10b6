#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable, namespace-qualified name of a type ("game::ServiceTicker").
std::string TypeName(const std::type_info& type);
// The name without namespaces ("ServiceTicker").
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
