#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/JsonText.h"
#include "Source/Economy/EconomyEnumTraits.h"
#include "Source/Economy/EconomyNumbers.h"

// The JSON form of the economy tables. Each record lists its members once, in order, in a member template
//   template <class Io> void Members(Io& io) { io("LevelId", LevelId); ... }
// which drives both from_json and to_json. Reading follows the rules the table authors rely on:
// - every member is read under its own name; a missing name keeps the constructor's value, an unknown one
//   is ignored;
// - an enumeration accepts its member's integer or its name (exact, else in any case);
// - a number may also come as a number text, a text as a number or a bool; a bool as 0/1 or "true"/"false";
// - null empties a text, a list or a record; null for a number, bool or enumeration is an error;
// - a record is never none: a null entry of a list or a null record reads as a fresh record.
// Anything else throws EconomyFormatError naming the members on the way. Writing gives members in order,
// enumerations as integers.
namespace game {

using EconomyJson = nlohmann::ordered_json;

class EconomyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace economyjson {

class Reader;
class Writer;

template <class T>
concept Record = std::is_class_v<T> && std::is_default_constructible_v<T> &&
    requires(T& t, Reader& r, Writer& w) {
    t.Members(r);
    t.Members(w);
};

// A value as an error message quotes it: a short excerpt, however large the value.
inline std::string Quoted(const EconomyJson& value) {
    return engine::JsonText::Excerpt(value.dump(-1, ' ', false, EconomyJson::error_handler_t::replace));
}

[[noreturn]] inline void Mismatch(const char* expected, const EconomyJson& found) {
    throw EconomyFormatError(fmt::format("expected {}, found {} {}", expected, found.type_name(), Quoted(found)));
}

template <class T, class Enable = void>
struct Codec;

template <>
struct Codec<bool> {
    static void Read(const EconomyJson& j, bool& value) {
        if (j.is_boolean()) {
            value = j.get<bool>();
        } else if (j.is_number_integer()) {
            value = j.get<int64_t>() != 0;
        } else if (j.is_string()) {
            std::string text = j.get<std::string>();
            for (char& c : text) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (text == "true") {
                value = true;
            } else if (text == "false") {
                value = false;
            } else {
                Mismatch("a bool", j);
            }
        } else {
            Mismatch("a bool", j);
        }
    }
    static EconomyJson Write(bool value) { return value; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const EconomyJson& j, T& value) {
        if (j.is_number_unsigned()) {
            const uint64_t number = j.get<uint64_t>();
            if (number <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(number);
                return;
            }
        } else if (j.is_number_integer()) {
            const int64_t number = j.get<int64_t>();
            if (number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                number <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(number);
                return;
            }
        } else if (j.is_number_float()) {
            const double number = j.get<double>();
            if (std::trunc(number) == number &&
                number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                number <= static_cast<double>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(number);
                return;
            }
        } else if (j.is_string()) {
            if (auto parsed = EconomyNumbers::ParseInt(j.get_ref<const std::string&>());
                parsed && *parsed >= std::numeric_limits<T>::min() &&
                *parsed <= std::numeric_limits<T>::max()) {
                value = static_cast<T>(*parsed);
                return;
            }
            Mismatch("an integer", j);
        } else {
            Mismatch("an integer", j);
        }
        throw EconomyFormatError(fmt::format("{} does not fit a {}-bit integer", Quoted(j), sizeof(T) * 8));
    }
    static EconomyJson Write(T value) { return value; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const EconomyJson& j, T& value) {
        if (j.is_number()) {
            value = static_cast<T>(j.get<double>());
        } else if (j.is_string()) {
            auto parsed = EconomyNumbers::ParseFloat(j.get_ref<const std::string&>());
            if (!parsed) {
                Mismatch("a number", j);
            }
            value = static_cast<T>(*parsed);
        } else {
            Mismatch("a number", j);
        }
    }
    // A float goes out as its own shortest text, so that 0.1f is written 0.1.
    static EconomyJson Write(T value) {
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(value)) {
                char buffer[32];
                auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
                double exact = value;
                std::from_chars(buffer, end, exact);
                return exact;
            }
        }
        return static_cast<double>(value);
    }
};

template <>
struct Codec<std::string> {
    static void Read(const EconomyJson& j, std::string& value) {
        if (j.is_string()) {
            value = j.get<std::string>();
        } else if (j.is_number() && std::isfinite(j.get<double>())) {
            value = j.dump();
        } else if (j.is_boolean()) {
            value = j.get<bool>() ? "True" : "False";
        } else {
            Mismatch("a text", j);
        }
    }
    static EconomyJson Write(const std::string& value) { return value; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(EconomyEnum<E>, "an enumeration of the economy tables needs its EnumNames");
    using Underlying = std::underlying_type_t<E>;

    static void Read(const EconomyJson& j, E& value) {
        if (j.is_string()) {
            const auto& text = j.get_ref<const std::string&>();
            if (auto member = EconomyEnumFromName<E>(text)) {
                value = *member;
                return;
            }
            if (auto number = EconomyNumbers::ParseInt(text);
                number && *number >= std::numeric_limits<Underlying>::min() &&
                *number <= std::numeric_limits<Underlying>::max()) {
                value = static_cast<E>(*number);
                return;
            }
            throw EconomyFormatError(fmt::format("{} names no member", Quoted(j)));
        }
        if (!j.is_number()) {
            Mismatch("a member name or number", j);
        }
        Underlying number{};
        Codec<Underlying>::Read(j, number);
        value = static_cast<E>(number);
    }
    static EconomyJson Write(E value) { return static_cast<Underlying>(value); }
};

template <Record T>
struct Codec<T> {
    static void Read(const EconomyJson& j, T& value);
    static EconomyJson Write(const T& value);
};

template <Record T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const EconomyJson& j, std::shared_ptr<T>& value) {
        auto fresh = std::make_shared<T>();
        if (!j.is_null()) {
            Codec<T>::Read(j, *fresh);
        }
        value = std::move(fresh);
    }
    static EconomyJson Write(const std::shared_ptr<T>& value) {
        return value ? Codec<T>::Write(*value) : EconomyJson(nullptr);
    }
};

// A null element reads as the element's empty value (a fresh record, an empty text); a null number fails.
template <class T>
void ReadValueOrNull(const EconomyJson& j, T& value) {
    if (j.is_null()) {
        if constexpr (std::is_same_v<T, std::string>) {
            value.clear();
            return;
        } else if constexpr (Record<T>) {
            value = T{};
            return;
        } else if constexpr (requires { typename T::element_type; }) {
            value = std::make_shared<typename T::element_type>();
            return;
        } else if constexpr (requires { value.clear(); }) {
            value.clear();
            return;
        } else {
            throw EconomyFormatError("null where a value is required");
        }
    }
    Codec<T>::Read(j, value);
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const EconomyJson& j, std::vector<T>& values) {
        if (!j.is_array()) {
            Mismatch("a list", j);
        }
        std::vector<T> read;
        read.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            try {
                ReadValueOrNull(j[i], item);
            } catch (const std::exception& e) {
                throw EconomyFormatError(fmt::format("[{}]: {}", i, e.what()));
            }
            read.push_back(std::move(item));
        }
        values = std::move(read);
    }
    static EconomyJson Write(const std::vector<T>& values) {
        EconomyJson j = EconomyJson::array();
        for (const auto& value : values) {
            j.push_back(Codec<T>::Write(value));
        }
        return j;
    }
};

class Reader {
public:
    explicit Reader(const EconomyJson& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& value) {
        auto found = _object.find(key);
        if (found == _object.end()) {
            return;
        }
        try {
            ReadValueOrNull(*found, value);
        } catch (const std::exception& e) {
            throw EconomyFormatError(fmt::format("{}: {}", key, e.what()));
        }
    }

private:
    const EconomyJson& _object;
};

class Writer {
public:
    explicit Writer(EconomyJson& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& value) {
        _object[key] = Codec<std::remove_const_t<T>>::Write(value);
    }

private:
    EconomyJson& _object;
};

template <Record T>
void Codec<T>::Read(const EconomyJson& j, T& value) {
    if (!j.is_object()) {
        Mismatch("an object", j);
    }
    Reader reader(j);
    value.Members(reader);
}

template <Record T>
EconomyJson Codec<T>::Write(const T& value) {
    EconomyJson j = EconomyJson::object();
    Writer writer(j);
    // Members only reads the fields while writing.
    const_cast<T&>(value).Members(writer);
    return j;
}

}  // namespace economyjson

// The JSON conversions of every economy record, for nlohmann (settings assets) and for the tables' loader.
template <economyjson::Record T>
void from_json(const EconomyJson& j, T& value) {
    economyjson::Codec<T>::Read(j, value);
}

template <economyjson::Record T>
void to_json(EconomyJson& j, const T& value) {
    j = economyjson::Codec<T>::Write(value);
}

// A whole table or record from JSON text; throws EconomyFormatError for text that is not JSON (or nests
// deeper than the reader allows) or is not the record.
template <economyjson::Record T>
void ReadEconomyText(std::string_view text, T& value) {
    EconomyJson j;
    try {
        j = engine::JsonText::Parse<EconomyJson>(text);
    } catch (const std::exception& e) {
        throw EconomyFormatError(engine::JsonText::Excerpt(e.what(), 200));
    }
    economyjson::Codec<T>::Read(j, value);
}

}  // namespace game
