#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of a name (material properties, animator parameters and states): a 32-bit FNV-1a hash, the same
// in every run and on every device, so ids may be computed once and kept in statics. Tables that key by it
// check their own names for clashes when they are loaded.
constexpr int32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace engine
