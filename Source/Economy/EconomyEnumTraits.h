#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// An enumeration that an economy table can hold: one whose member names are listed with it.
template <class E>
concept EconomyEnum = NamedEnum<E>;

// The member's name; a value that names no member is its number.
template <EconomyEnum E>
std::string EconomyEnumName(E value) {
    return EnumToName(value);
}

// A member by its exact name, else by its name in any case; nothing for another text.
template <EconomyEnum E>
std::optional<E> EconomyEnumFromName(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::Entries) {
        if (name == text) {
            return member;
        }
    }
    auto sameIgnoringCase = [text](std::string_view name) {
        return name.size() == text.size() &&
               std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [member, name] : EnumNames<E>::Entries) {
        if (sameIgnoringCase(name)) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace game
