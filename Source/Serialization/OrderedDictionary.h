#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The dictionary of saved records: entries keep the order in which their keys were first added, which is
// also the order in which they are written. Small dictionaries are searched in place; from IndexFrom entries
// on, a hash index of the keys keeps lookups and additions O(1), so reading n entries costs O(n). Keys are
// const: change an entry's value in place, or remove and add it again.
template <class TKey, class TValue>
class OrderedDictionary {
public:
    using Entry = std::pair<const TKey, TValue>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    static constexpr size_t IndexFrom = 16;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<TKey, TValue>> entries) {
        for (const auto& entry : entries) {
            Set(entry.first, entry.second);
        }
    }
    OrderedDictionary(const OrderedDictionary&) = default;
    OrderedDictionary(OrderedDictionary&&) = default;
    // The entries' keys are const, so assignment builds the new entries and swaps them in.
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            OrderedDictionary copy(other);
            Swap(copy);
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept {
        Swap(other);
        return *this;
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool ContainsKey(const TKey& key) const { return Position(key) != _entries.size(); }

    TValue* Find(const TKey& key) {
        const size_t position = Position(key);
        return position == _entries.size() ? nullptr : &_entries[position].second;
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
        return Append(key, TValue{});
    }

    // Replaces the value in place, or adds the key at the end.
    void Set(const TKey& key, TValue value) {
        if (TValue* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    // False, changing nothing, when the key is present.
    bool TryAdd(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(const TKey& key) {
        const size_t position = Position(key);
        if (position == _entries.size()) {
            return false;
        }
        std::vector<Entry> rest;
        rest.reserve(_entries.size() - 1);
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (i != position) {
                rest.emplace_back(_entries[i].first, std::move(_entries[i].second));
            }
        }
        _entries.swap(rest);
        Reindex();
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return _entries == other._entries; }

private:
    void Swap(OrderedDictionary& other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
    }

    // The key's position, or Count() when absent.
    size_t Position(const TKey& key) const {
        if (!_index.empty()) {
            auto found = _index.find(key);
            return found == _index.end() ? _entries.size() : found->second;
        }
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].first == key) {
                return i;
            }
        }
        return _entries.size();
    }

    TValue& Append(const TKey& key, TValue value) {
        _entries.emplace_back(key, std::move(value));
        if (!_index.empty()) {
            _index.emplace(key, _entries.size() - 1);
        } else if (_entries.size() > IndexFrom) {
            Reindex();
        }
        return _entries.back().second;
    }

    void Reindex() {
        _index.clear();
        if (_entries.size() <= IndexFrom) {
            return;
        }
        _index.reserve(_entries.size());
        for (size_t i = 0; i < _entries.size(); ++i) {
            _index.emplace(_entries[i].first, i);
        }
    }

    std::vector<Entry> _entries;
    std::unordered_map<TKey, size_t> _index;
};

}  // namespace game
