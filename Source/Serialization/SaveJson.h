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

#include "Source/Game/Ads/CooldownAdsOfferType.h"
#include "Source/Game/DailyReward/RewardItemState.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/PowerUps/PowerUpType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Serialization/DateTimeText.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Serialization/SavedDateTime.h"
#include "Source/Shop/ManagerOfferType.h"

// The JSON form shared by every saved record. Each record has one to_json/from_json pair written with
// WriteMember/ReadMember against its key table:
// - members are written in declaration order under their keys; the document is compact, with no type names;
// - on reading, a missing key keeps the constructor's value, an unknown key is ignored, and null makes a
//   text, list, dictionary or record absent (empty); null for a number, bool, enumeration or date fails;
// - enumeration values are integers; dictionary keys are text: integers in decimal, enumerations by member
//   name (a member name or a number is read);
// - floats are written with their shortest exact text and always a decimal point (100 as 100.0);
// - date-times keep their kind: "Z" for UTC, the offset for a local value, nothing for an unspecified one.
// Anything that does not fit throws SaveFormatError naming the keys on the way.
namespace game {

using SaveJson = nlohmann::ordered_json;

class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace savejson {

[[noreturn]] inline void Mismatch(const char* expected, const SaveJson& found) {
    throw SaveFormatError(fmt::format("expected {}, found {}", expected, found.type_name()));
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
inline SaveJson WriteFloating(double value, bool single) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (!single) {
        return value;
    }
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    double exact = value;
    std::from_chars(buffer, end, exact);
    return exact;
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

[[noreturn]] inline void NullValue() {
    throw SaveFormatError("null where a value is required");
}

// How one type is written and read. The primary template serves records through their to_json/from_json.
template <class T, class Enable = void>
struct Codec {
    static SaveJson Write(const T& value) {
        SaveJson j = SaveJson::object();
        to_json(j, value);
        return j;
    }
    static void Read(const SaveJson& j, T& value) {
        if (!j.is_object()) {
            Mismatch("an object", j);
        }
        from_json(j, value);
    }
    static void ReadNull(T& value) { value = T{}; }
};

template <>
struct Codec<bool> {
    static SaveJson Write(bool value) { return value; }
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
    static SaveJson Write(T value) { return value; }
    static void Read(const SaveJson& j, T& value) { value = ReadInteger<T>(j); }
    static void ReadNull(T&) { NullValue(); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static SaveJson Write(T value) { return WriteFloating(value, std::is_same_v<T, float>); }
    static void Read(const SaveJson& j, T& value) { value = static_cast<T>(ReadFloating(j)); }
    static void ReadNull(T&) { NullValue(); }
};

// Enumeration values are integers; a member name is read too.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static SaveJson Write(T value) { return static_cast<Underlying>(value); }
    static void Read(const SaveJson& j, T& value) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                const auto parsed = EnumFromName<T>(j.get_ref<const std::string&>());
                if (!parsed) {
                    throw SaveFormatError(fmt::format("{} names no member", j.dump()));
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
    static SaveJson Write(const std::string& value) { return value; }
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
    static SaveJson Write(const std::optional<std::string>& value) {
        return value ? SaveJson(*value) : SaveJson(nullptr);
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
    static SaveJson Write(const SavedDateTime& value) { return DateTimeText::Format(value); }
    static void Read(const SaveJson& j, SavedDateTime& value) {
        if (!j.is_string()) {
            Mismatch("a date-time text", j);
        }
        const auto parsed = DateTimeText::Parse(j.get_ref<const std::string&>());
        if (!parsed) {
            throw SaveFormatError(fmt::format("{} is not a date-time", j.dump()));
        }
        value = *parsed;
    }
    static void ReadNull(SavedDateTime&) { NullValue(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static SaveJson Write(const std::shared_ptr<T>& value) {
        return value ? Codec<T>::Write(*value) : SaveJson(nullptr);
    }
    static void Read(const SaveJson& j, std::shared_ptr<T>& value) {
        auto fresh = std::make_shared<T>();
        Codec<T>::Read(j, *fresh);
        value = std::move(fresh);
    }
    static void ReadNull(std::shared_ptr<T>& value) { value.reset(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static SaveJson Write(const std::vector<T>& values) {
        SaveJson j = SaveJson::array();
        for (const auto& value : values) {
            j.push_back(Codec<T>::Write(value));
        }
        return j;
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
                if (j[i].is_null()) {
                    Codec<T>::ReadNull(item);
                } else {
                    Codec<T>::Read(j[i], item);
                }
            } catch (const std::exception& e) {
                throw SaveFormatError(fmt::format("[{}]: {}", i, e.what()));
            }
            read.push_back(std::move(item));
        }
        values = std::move(read);
    }
    static void ReadNull(std::vector<T>& values) { values.clear(); }
};

// Dictionary keys as text.
template <class K, class Enable = void>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static std::string Write(const std::string& key) { return key; }
    static std::string Read(const std::string& text) { return text; }
};

template <class K>
struct KeyCodec<K, std::enable_if_t<std::is_integral_v<K> && !std::is_same_v<K, bool>>> {
    static std::string Write(K key) { return std::to_string(key); }
    static K Read(const std::string& text) {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
            throw SaveFormatError(fmt::format("the key \"{}\" is not a {}-bit integer", text, sizeof(K) * 8));
        }
        return key;
    }
};

template <class K>
struct KeyCodec<K, std::enable_if_t<NamedEnum<K>>> {
    static std::string Write(K key) { return EnumToName(key); }
    static K Read(const std::string& text) {
        const auto parsed = EnumFromName<K>(text);
        if (!parsed) {
            throw SaveFormatError(fmt::format("the key \"{}\" names no member", text));
        }
        return *parsed;
    }
};

template <class K, class V>
struct Codec<OrderedDictionary<K, V>> {
    static SaveJson Write(const OrderedDictionary<K, V>& values) {
        SaveJson j = SaveJson::object();
        for (const auto& [key, value] : values) {
            j[KeyCodec<K>::Write(key)] = Codec<V>::Write(value);
        }
        return j;
    }
    static void Read(const SaveJson& j, OrderedDictionary<K, V>& values) {
        if (!j.is_object()) {
            Mismatch("an object", j);
        }
        OrderedDictionary<K, V> read;
        for (const auto& [name, item] : j.items()) {
            try {
                V value{};
                if (item.is_null()) {
                    Codec<V>::ReadNull(value);
                } else {
                    Codec<V>::Read(item, value);
                }
                read.Set(KeyCodec<K>::Read(name), std::move(value));
            } catch (const std::exception& e) {
                throw SaveFormatError(fmt::format("{}: {}", name, e.what()));
            }
        }
        values = std::move(read);
    }
    static void ReadNull(OrderedDictionary<K, V>& values) { values.Clear(); }
};

}  // namespace savejson

template <class T>
void WriteMember(SaveJson& j, const char* key, const T& value) {
    j[key] = savejson::Codec<T>::Write(value);
}

template <class T>
void ReadMember(const SaveJson& j, const char* key, T& value) {
    auto found = j.find(key);
    if (found == j.end()) {
        return;
    }
    try {
        if (found->is_null()) {
            savejson::Codec<T>::ReadNull(value);
        } else {
            savejson::Codec<T>::Read(*found, value);
        }
    } catch (const std::exception& e) {
        throw SaveFormatError(fmt::format("{}: {}", key, e.what()));
    }
}

// A whole document: a record as compact text, and back.
template <class T>
SaveJson ToSaveJson(const T& value) {
    return savejson::Codec<T>::Write(value);
}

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

// Invalid UTF-8 in a text is written as U+FFFD rather than failing the save.
inline std::string DumpCompact(const SaveJson& j) {
    return j.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

}  // namespace game
