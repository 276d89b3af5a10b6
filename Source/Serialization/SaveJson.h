#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/JsonText.h"
#include "Source/Serialization/DateTimeText.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Serialization/SaveJsonObject.h"
#include "Source/Serialization/SaveText.h"
#include "Source/Serialization/SavedDateTime.h"

// The JSON form shared by every saved record. Each record lists its members once, in order, under their
// keys, in a member template
//   template <class Io> void Members(Io& io) { io("UD", UnixDate); ... }
// which drives both writing (straight to text, MemberWriter) and reading (from the parsed document,
// MemberReader), so a key can never be written one way and read another.
// - members are written in that order under their keys; the document is compact, with no type names;
// - on reading, a missing key keeps the constructor's value, an unknown key is ignored, and null makes a
//   text, list, dictionary or record absent (empty); null for a number, bool, enumeration or date fails;
// - enumeration values are integers; dictionary keys are text: integers in decimal, enumerations by member
//   name (a member name or a number is read);
// - floats are written with their shortest exact text and always a decimal point (100 as 100.0);
// - date-times keep their kind: "Z" for UTC, the offset for a local value, nothing for an unspecified one.
// Anything that does not fit throws SaveFormatError naming the keys on the way; text from the file is
// quoted by at most a short excerpt.
namespace game {

// A parsed save: objects keep the order of the text, and large ones are indexed, so reading stays linear.
using SaveJson = nlohmann::basic_json<SaveJsonObject>;

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace savejson {

class MemberReader;
class MemberWriter;

// A saved record: a class that lists its members once.
template <class T>
concept Record = std::is_class_v<T> && std::is_default_constructible_v<T> &&
    requires(T& t, MemberReader& r, MemberWriter& w) {
    t.Members(r);
    t.Members(w);
};

// Text from the file, for an error message: a short excerpt in quotes.
inline std::string Quote(std::string_view text) {
    return "\"" + engine::JsonText::Excerpt(text) + "\"";
}

[[noreturn]] inline void Mismatch(const char* expected, const SaveJson& found) {
    throw SaveFormatError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

[[noreturn]] inline void NullValue() {
    throw SaveFormatError("null where a value is required");
}

template <class T>
T ReadInteger(const SaveJson& j) {
    static_assert(std::is_integral_v<T>);
    if (j.is_number_unsigned()) {
        const uint64_t value = j.get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(value);
        }
    } else if (j.is_number_integer()) {
        const int64_t value = j.get<int64_t>();
        if (value >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
            value <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(value);
        }
    } else if (j.is_number_float()) {
        const double value = j.get<double>();
        // The maximum of a 64-bit type rounds up to 2^63 (2^64) as a double, so the bound is exclusive.
        if (std::trunc(value) == value && value >= static_cast<double>(std::numeric_limits<T>::min()) &&
            value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0) {
            return static_cast<T>(value);
        }
    } else {
        Mismatch("an integer", j);
    }
    throw SaveFormatError(fmt::format("{} does not fit a {}-bit integer", j.dump(), sizeof(T) * 8));
}

// A float goes through its own shortest text, so that 0.1f is written 0.1 and reads back as the same float.
// Values that JSON has no number for are written as the texts "NaN", "Infinity" and "-Infinity".
inline void AppendFloating(std::string& out, double value, bool single) {
    if (std::isnan(value)) {
        out.append("\"NaN\"");
        return;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        return;
    }
    if (single) {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
        std::from_chars(buffer, end, value);
    }
    savetext::AppendDouble(out, value);
}

inline double ReadFloating(const SaveJson& j) {
    if (j.is_number()) {
        return j.get<double>();
    }
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    Mismatch("a number", j);
}

// How one type is written (appended as text) and read (from the parsed document).
template <class T, class Enable = void>
struct Codec;

template <Record T>
struct Codec<T> {
    static void Write(std::string& out, const T& value);
    static void Read(const SaveJson& j, T& value);
    static void ReadNull(T& value) { value = T{}; }
};

template <>
struct Codec<bool> {
    static void Write(std::string& out, bool value) { savetext::AppendBool(out, value); }
    static void Read(const SaveJson& j, bool& value) {
        if (!j.is_boolean()) {
            Mismatch("a boolean", j);
        }
        value = j.get<bool>();
    }
    static void ReadNull(bool&) { NullValue(); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(std::string& out, T value) { savetext::AppendInteger(out, value); }
    static void Read(const SaveJson& j, T& value) { value = ReadInteger<T>(j); }
    static void ReadNull(T&) { NullValue(); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(std::string& out, T value) { AppendFloating(out, value, std::is_same_v<T, float>); }
    static void Read(const SaveJson& j, T& value) { value = static_cast<T>(ReadFloating(j)); }
    static void ReadNull(T&) { NullValue(); }
};

// Enumeration values are integers; a member name is read too.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(std::string& out, T value) {
        savetext::AppendInteger(out, static_cast<Underlying>(value));
    }
    static void Read(const SaveJson& j, T& value) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                const auto& text = j.get_ref<const std::string&>();
                const auto parsed = EnumFromName<T>(text);
                if (!parsed) {
                    throw SaveFormatError(fmt::format("{} names no member", Quote(text)));
                }
                value = *parsed;
                return;
            }
        }
        value = static_cast<T>(ReadInteger<Underlying>(j));
    }
    static void ReadNull(T&) { NullValue(); }
};

template <>
struct Codec<std::string> {
    static void Write(std::string& out, const std::string& value) { savetext::AppendString(out, value); }
    static void Read(const SaveJson& j, std::string& value) {
        if (!j.is_string()) {
            Mismatch("a string", j);
        }
        value = j.get<std::string>();
    }
    static void ReadNull(std::string& value) { value.clear(); }
};

// A text that may be absent (null in the file).
template <>
struct Codec<std::optional<std::string>> {
    static void Write(std::string& out, const std::optional<std::string>& value) {
        if (value) {
            savetext::AppendString(out, *value);
        } else {
            savetext::AppendNull(out);
        }
    }
    static void Read(const SaveJson& j, std::optional<std::string>& value) {
        std::string text;
        Codec<std::string>::Read(j, text);
        value = std::move(text);
    }
    static void ReadNull(std::optional<std::string>& value) { value.reset(); }
};

template <>
struct Codec<SavedDateTime> {
    static void Write(std::string& out, const SavedDateTime& value) {
        out.push_back('"');
        DateTimeText::Append(out, value);
        out.push_back('"');
    }
    static void Read(const SaveJson& j, SavedDateTime& value) {
        if (!j.is_string()) {
            Mismatch("a date-time text", j);
        }
        const auto& text = j.get_ref<const std::string&>();
        const auto parsed = DateTimeText::Parse(text);
        if (!parsed) {
            throw SaveFormatError(fmt::format("{} is not a date-time", Quote(text)));
        }
        value = *parsed;
    }
    static void ReadNull(SavedDateTime&) { NullValue(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Write(std::string& out, const std::shared_ptr<T>& value) {
        if (value) {
            Codec<T>::Write(out, *value);
        } else {
            savetext::AppendNull(out);
        }
    }
    static void Read(const SaveJson& j, std::shared_ptr<T>& value) {
        auto fresh = std::make_shared<T>();
        Codec<T>::Read(j, *fresh);
        value = std::move(fresh);
    }
    static void ReadNull(std::shared_ptr<T>& value) { value.reset(); }
};

// One value of a list or dictionary, null included.
template <class T>
void ReadValue(const SaveJson& j, T& value) {
    if (j.is_null()) {
        Codec<T>::ReadNull(value);
    } else {
        Codec<T>::Read(j, value);
    }
}

template <class T>
struct ListCodec {
    static void Write(std::string& out, const std::vector<T>& values) {
        out.push_back('[');
        bool first = true;
        for (const auto& value : values) {
            if (!first) {
                out.push_back(',');
            }
            first = false;
            Codec<T>::Write(out, value);
        }
        out.push_back(']');
    }
    static void Read(const SaveJson& j, std::vector<T>& values) {
        if (!j.is_array()) {
            Mismatch("an array", j);
        }
        std::vector<T> read;
        read.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            try {
                ReadValue(j[i], item);
            } catch (const std::exception& e) {
                throw SaveFormatError(fmt::format("[{}]: {}", i, e.what()));
            }
            read.push_back(std::move(item));
        }
        values = std::move(read);
    }
    static void ReadNull(std::vector<T>& values) { values.clear(); }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<T> {};

// A two-dimensional array of booleans: an array of rows, all of one length.
template <>
struct Codec<std::vector<std::vector<bool>>> : ListCodec<std::vector<bool>> {
    static void Read(const SaveJson& j, std::vector<std::vector<bool>>& rows) {
        std::vector<std::vector<bool>> read;
        ListCodec::Read(j, read);
        for (const auto& row : read) {
            if (row.size() != read.front().size()) {
                throw SaveFormatError("the rows differ in length");
            }
        }
        rows = std::move(read);
    }
};

// Dictionary keys as text.
template <class K, class Enable = void>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static void Write(std::string& out, const std::string& key) { savetext::AppendString(out, key); }
    static std::string Read(const std::string& text) { return text; }
};

template <class K>
struct KeyCodec<K, std::enable_if_t<std::is_integral_v<K> && !std::is_same_v<K, bool>>> {
    static void Write(std::string& out, K key) {
        out.push_back('"');
        savetext::AppendInteger(out, key);
        out.push_back('"');
    }
    static K Read(const std::string& text) {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw SaveFormatError(
                fmt::format("the key {} is not a {}-bit integer", Quote(text), sizeof(K) * 8));
        }
        return key;
    }
};

template <class K>
struct KeyCodec<K, std::enable_if_t<NamedEnum<K>>> {
    static void Write(std::string& out, K key) {
        for (const auto& [member, name] : EnumNames<K>::Entries) {
            if (member == key) {
                savetext::AppendString(out, name);
                return;
            }
        }
        // A value that names no member is written as its number.
        out.push_back('"');
        savetext::AppendInteger(out, static_cast<std::underlying_type_t<K>>(key));
        out.push_back('"');
    }
    static K Read(const std::string& text) {
        const auto parsed = EnumFromName<K>(text);
        if (!parsed) {
            throw SaveFormatError(fmt::format("the key {} names no member", Quote(text)));
        }
        return *parsed;
    }
};

template <class K, class V>
struct Codec<OrderedDictionary<K, V>> {
    static void Write(std::string& out, const OrderedDictionary<K, V>& values) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, value] : values) {
            if (!first) {
                out.push_back(',');
            }
            first = false;
            KeyCodec<K>::Write(out, key);
            out.push_back(':');
            Codec<V>::Write(out, value);
        }
        out.push_back('}');
    }
    static void Read(const SaveJson& j, OrderedDictionary<K, V>& values) {
        if (!j.is_object()) {
            Mismatch("an object", j);
        }
        OrderedDictionary<K, V> read;
        for (const auto& [name, item] : j.items()) {
            try {
                V value{};
                ReadValue(item, value);
                read.Set(KeyCodec<K>::Read(name), std::move(value));
            } catch (const std::exception& e) {
                throw SaveFormatError(fmt::format("{}: {}", Quote(name), e.what()));
            }
        }
        values = std::move(read);
    }
    static void ReadNull(OrderedDictionary<K, V>& values) { values.Clear(); }
};

// Reads one member of an object: a missing key keeps the value, null empties it (or fails, for values that
// can't be absent). Failures name the key.
template <class T>
void ReadMember(const SaveJson& j, const char* key, T& value) {
    auto found = j.find(key);
    if (found == j.end()) {
        return;
    }
    try {
        ReadValue(*found, value);
    } catch (const std::exception& e) {
        throw SaveFormatError(fmt::format("{}: {}", key, e.what()));
    }
}

// Reads a record's members from its object.
class MemberReader {
public:
    explicit MemberReader(const SaveJson& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& value) {
        ReadMember(_object, key, value);
    }

private:
    const SaveJson& _object;
};

// Writes a record's members, in order, into the object being written (its braces are the caller's).
class MemberWriter {
public:
    explicit MemberWriter(std::string& out) : _out(out) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        if (!_first) {
            _out.push_back(',');
        }
        _first = false;
        savetext::AppendString(_out, key);
        _out.push_back(':');
        Codec<T>::Write(_out, value);
    }

private:
    std::string& _out;
    bool _first = true;
};

template <Record T>
void Codec<T>::Write(std::string& out, const T& value) {
    out.push_back('{');
    MemberWriter writer(out);
    // Members only reads the fields while writing.
    const_cast<T&>(value).Members(writer);
    out.push_back('}');
}

template <Record T>
void Codec<T>::Read(const SaveJson& j, T& value) {
    if (!j.is_object()) {
        Mismatch("an object", j);
    }
    MemberReader reader(j);
    value.Members(reader);
}

}  // namespace savejson

// A whole value as compact JSON text.
template <class T>
std::string ToSaveText(const T& value) {
    std::string out;
    out.reserve(256);
    savejson::Codec<T>::Write(out, value);
    return out;
}

// Fills a value from a parsed document; throws SaveFormatError when the document does not fit.
template <class T>
void FromSaveJson(const SaveJson& j, T& value) {
    try {
        savejson::Codec<T>::Read(j, value);
    } catch (const SaveFormatError&) {
        throw;
    } catch (const std::exception& e) {
        throw SaveFormatError(e.what());
    }
}

}  // namespace game
