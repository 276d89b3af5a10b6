#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// The member names of an enumeration, for the dictionary keys of saved records. Specialise with
//   static constexpr std::array<std::pair<E, std::string_view>, N> Entries{...};
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Entries;
};

// The member's name; a value that names no member is written as its number.
template <NamedEnum E>
std::string EnumToName(E value) {
    for (const auto& [member, name] : EnumNames<E>::Entries) {
        if (member == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// A member name (exact case) or a decimal number; nothing for anything else.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::Entries) {
        if (name == text) {
            return member;
        }
    }
    std::underlying_type_t<E> number{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || first == last) {
        return std::nullopt;
    }
    return static_cast<E>(number);
}

}  // namespace game
