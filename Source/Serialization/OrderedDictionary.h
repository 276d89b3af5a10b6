#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

// The dictionary of saved records: entries keep the order in which their keys were first added, which is
// also the order in which they are written. Lookups scan the entries (the records hold small key sets).
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Entry = std::pair<TKey, TValue>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) {
            Set(entry.first, entry.second);
        }
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }

    TValue* Find(const TKey& key) {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const TValue* Find(const TKey& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }

    // Throws std::out_of_range when the key is absent.
    const TValue& At(const TKey& key) const {
        const TValue* value = Find(key);
        if (!value) {
            throw std::out_of_range("The given key was not present in the dictionary.");
        }
        return *value;
    }

    // The key's value, added with the default value when absent.
    TValue& operator[](const TKey& key) {
        if (TValue* value = Find(key)) {
            return *value;
        }
        _entries.emplace_back(key, TValue{});
        return _entries.back().second;
    }

    // Replaces the value in place, or adds the key at the end.
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }

    // False, changing nothing, when the key is present.
    bool TryAdd(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    bool Remove(const TKey& key) {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        return true;
    }

    void Clear() { _entries.clear(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace game
