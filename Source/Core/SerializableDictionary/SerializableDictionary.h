#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Ref.h"

namespace game {

namespace detail {

// Keys use their type's own hash and equality. An object reference is keyed by the object it was set to,
// alive or not, and one that was never set cannot be a key.
template <class K>
struct DictionaryKey {
    using Hash = std::hash<K>;
    using Equal = std::equal_to<K>;
    static bool IsSet(const K&) { return true; }
};

template <class T>
struct DictionaryKey<engine::Ref<T>> {
    struct Hash {
        size_t operator()(const engine::Ref<T>& key) const {
            return std::hash<const void*>{}(key.GetLivenessBlock().get());
        }
    };
    struct Equal {
        bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const {
            return a.GetLivenessBlock() == b.GetLivenessBlock();
        }
    };
    static bool IsSet(const engine::Ref<T>& key) { return key.WasAssigned(); }
};

// Looks at a stored array without reading it: whether the data holds it, as a list, as null or as
// something else.
struct StoredArrayProbe {
    enum class Kind { Missing, Null, List, Other };
    Kind Found = Kind::Missing;
};

inline void to_json(nlohmann::ordered_json& json, const StoredArrayProbe&) {
    json = nullptr;
}

inline void from_json(const nlohmann::ordered_json& json, StoredArrayProbe& probe) {
    probe.Found = json.is_null()    ? StoredArrayProbe::Kind::Null
                  : json.is_array() ? StoredArrayProbe::Kind::List
                                    : StoredArrayProbe::Kind::Other;
}

}  // namespace detail

// A hash dictionary that is stored as two parallel arrays, "m_keys" and "m_values": it copies its entries
// into them just before its fields are written and rebuilds itself from them just after they are read. At
// run time every lookup goes through the dictionary; the arrays play no part. Entries keep the order in
// which their keys were first written.
//
// Reading through a FieldVisitor rebuilds at once, except for a dictionary that holds object references:
// those are set only once the whole template has been read, so such a dictionary rebuilds on its first use.
//
// Not thread-safe; used on the main thread.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    SerializableDictionary() = default;

    // The entries of another dictionary, written in one by one (a repeated key keeps the last value).
    template <class Map>
    requires(!std::is_base_of_v<SerializableDictionary, Map>) explicit SerializableDictionary(
        const Map& other) {
        Reserve(std::size(other));
        for (const auto& [key, value] : other) {
            Set(key, value);
        }
    }
    SerializableDictionary(std::initializer_list<Entry> entries) {
        Reserve(entries.size());
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    // A copy holds the entries only; its arrays are absent.
    SerializableDictionary(const SerializableDictionary& other) { CopyFrom(other); }
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        if (this != &other) {
            CopyFrom(other);
            _hasKeys = false;
            _hasValues = false;
        }
        return *this;
    }
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
    virtual ~SerializableDictionary() = default;

    // Clears this dictionary, then writes every entry of the other in.
    void CopyFrom(const SerializableDictionary& other) {
        other.Settle();
        Settle();
        Clear();
        Reserve(other.Count());
        for (const auto& [key, value] : other._entries) {
            Set(key, value);
        }
    }
    template <class Map>
    requires(!std::is_base_of_v<SerializableDictionary, Map>) void CopyFrom(const Map& other) {
        Settle();
        Clear();
        for (const auto& [key, value] : other) {
            Set(key, value);
        }
    }

    // --- the dictionary ---

    size_t Count() const {
        Settle();
        return _entries.size();
    }

    bool ContainsKey(const TKey& key) const {
        Settle();
        return _index.find(key) != _index.end();
    }

    // The indexer's read. Throws std::out_of_range "Key not found" for an absent key.
    const TValue& Get(const TKey& key) const {
        if (const TValue* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("Key not found");
    }

    // The value of the key, or nullptr.
    const TValue* Find(const TKey& key) const {
        Settle();
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    // The value of the key, or false and a default value.
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }

    // The indexer's write: adds an absent key, replaces the value of a present one. Throws
    // std::invalid_argument for a key that is not set.
    void Set(TKey key, TValue value) {
        Settle();
        CheckKey(key);
        if (auto it = _index.find(key); it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }

    // Throws std::invalid_argument for a key that is not set or already present, changing nothing.
    void Add(TKey key, TValue value) {
        Settle();
        CheckKey(key);
        if (_index.find(key) != _index.end()) {
            throw std::invalid_argument("An item with the same key has already been added");
        }
        Set(std::move(key), std::move(value));
    }

    // True when the key was there.
    bool Remove(const TKey& key) {
        Settle();
        auto it = _index.find(key);
        if (it == _index.end()) {
            return false;
        }
        size_t position = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, p] : _index) {
            if (p > position) {
                --p;
            }
        }
        return true;
    }

    void Clear() {
        Settle();
        _entries.clear();
        _index.clear();
    }

    void Reserve(size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }

    std::vector<TKey> Keys() const {
        Settle();
        std::vector<TKey> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        Settle();
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    // The entries in order. Changing the dictionary while walking them is not allowed.
    const_iterator begin() const {
        Settle();
        return _entries.begin();
    }
    const_iterator end() const { return _entries.end(); }

    // --- the stored form ---

    // Fills the arrays from the entries, in order.
    void OnBeforeSerialize() {
        Settle();
        _keys.assign(_entries.size(), TKey{});
        _values.assign(_entries.size(), TValue{});
        for (size_t i = 0; i < _entries.size(); ++i) {
            _keys[i] = _entries[i].first;
            _values[i] = _entries[i].second;
        }
        _hasKeys = true;
        _hasValues = true;
    }

    // Rebuilds the entries from the arrays, the last of a repeated key winning, and drops the arrays. Does
    // nothing when an array is absent or their lengths differ. A key that is not set throws
    // std::invalid_argument: the entries written before it remain, and so do the arrays.
    void OnAfterDeserialize() {
        _pendingRebuild = false;
        if (!_hasKeys || !_hasValues || _keys.size() != _values.size()) {
            return;
        }
        _entries.clear();
        _index.clear();
        for (size_t i = 0; i < _keys.size(); ++i) {
            Set(_keys[i], _values[i]);
        }
        DropArrays();
    }

    // The arrays as they stand; nullopt while absent.
    std::optional<std::vector<TKey>> StoredKeys() const {
        return _hasKeys ? std::optional<std::vector<TKey>>(_keys) : std::nullopt;
    }
    std::optional<std::vector<TValue>> StoredValues() const {
        return _hasValues ? std::optional<std::vector<TValue>>(_values) : std::nullopt;
    }
    // Replaces the arrays without rebuilding.
    void SetStoredArrays(std::optional<std::vector<TKey>> keys, std::optional<std::vector<TValue>> values) {
        _hasKeys = keys.has_value();
        _keys = keys ? std::move(*keys) : std::vector<TKey>();
        _hasValues = values.has_value();
        _values = values ? std::move(*values) : std::vector<TValue>();
    }

    // The stored fields. Writing fills the arrays first; reading rebuilds after (see the class comment).
    void Fields(engine::FieldVisitor& visitor) {
        if (!visitor.IsReading()) {
            OnBeforeSerialize();
            visitor.Field("m_keys", _keys);
            visitor.Field("m_values", _values);
            return;
        }
        ReadArray(visitor, "m_keys", _keys, _hasKeys);
        ReadArray(visitor, "m_values", _values, _hasValues);
        if constexpr (HoldsReferences) {
            _pendingRebuild = true;
        } else {
            OnAfterDeserialize();
        }
    }

private:
    static constexpr bool HoldsReferences = engine::IsRef<TKey>::value || engine::IsRef<TValue>::value;

    static void CheckKey(const TKey& key) {
        if (!detail::DictionaryKey<TKey>::IsSet(key)) {
            throw std::invalid_argument("The key is not set");
        }
    }

    template <class T>
    static void ReadArray(engine::FieldVisitor& visitor, const char* name, std::vector<T>& array,
                          bool& present) {
        detail::StoredArrayProbe probe;
        visitor.Field(name, probe);
        switch (probe.Found) {
            case detail::StoredArrayProbe::Kind::Missing:
                break;
            case detail::StoredArrayProbe::Kind::Null:
                present = false;
                break;
            case detail::StoredArrayProbe::Kind::List:
                visitor.Field(name, array);
                present = true;
                break;
            case detail::StoredArrayProbe::Kind::Other:
                // Read only to have the reader report it; the array keeps its state.
                visitor.Field(name, array);
                break;
        }
    }

    void DropArrays() {
        _hasKeys = false;
        _hasValues = false;
        // References being read may still be set into the arrays' elements, so those stay in place.
        if constexpr (!HoldsReferences) {
            _keys.clear();
            _values.clear();
        }
    }

    // Runs a rebuild left for the first use; a failure is logged, as no caller asked for the rebuild.
    void Settle() const {
        if (!_pendingRebuild) {
            return;
        }
        // Only a dictionary with a pending rebuild gets here, and only once per load.
        auto* self = const_cast<SerializableDictionary*>(this);
        try {
            self->OnAfterDeserialize();
        } catch (const std::exception& e) {
            engine::Log::Warning(
                fmt::format("{} could not rebuild from its stored arrays ({}); it keeps {} entries",
                            engine::ShortTypeName(typeid(*this)), e.what(), _entries.size()));
        }
    }

    std::vector<Entry> _entries;
    std::unordered_map<TKey, size_t, typename detail::DictionaryKey<TKey>::Hash,
                       typename detail::DictionaryKey<TKey>::Equal>
        _index;

    // The stored form ("m_keys", "m_values"); each is absent while its flag is false.
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    bool _hasKeys = false;
    bool _hasValues = false;
    bool _pendingRebuild = false;
};

}  // namespace game
