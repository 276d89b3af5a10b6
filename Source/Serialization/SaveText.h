#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// The pieces of a compact JSON text, appended straight to the output. The bytes are exactly those of the
// JSON library's compact dump (texts unescaped beyond what JSON needs, invalid UTF-8 replaced by U+FFFD,
// floats in the same shortest form), so a record written this way matches what a document of the same
// values would dump.
namespace savetext {

// A JSON string: quoted and escaped.
void AppendString(std::string& out, std::string_view text);

// A finite double as the JSON library writes it: shortest text that reads back, always with a decimal
// point or an exponent (100 as 100.0).
void AppendDouble(std::string& out, double value);

template <class T>
void AppendInteger(std::string& out, T value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

inline void AppendBool(std::string& out, bool value) {
    out.append(value ? std::string_view("true") : std::string_view("false"));
}

inline void AppendNull(std::string& out) {
    out.append("null");
}

}  // namespace savetext
}  // namespace game
