/*
 * Turns type names into readable ones through the C++ ABI demangler, and shortens them by cutting
 * off the leading qualifiers.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = TypeName(type);
    // Cut at the last "::" outside template arguments.
    int depth = 0;
    // In "game::Box<engine::Vector2>" the "::" at index 4 sets start to 6; the one inside the
    // brackets is at depth 1 and is passed over, which gives "Box<engine::Vector2>".
    size_t start = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace engine
