#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
#include "Source/Core/Observables/ObservableKeyValuePair.h"
#include "Source/Core/Observables/ObservableList.h"

namespace game {

// Keyed observable state for views. The entries are the pairs of an observable list, in first-insertion
// order, with at most one pair per key; lookups scan the list from its start (the key sets are small
// enumerations). Besides the list's notices, KeyModified tells of every add, indexer write, removal by key
// and ForceUpdate, with the key and the new value.
//
// The list's own Add and Insert do not check keys, so the list is reached only through ThisAsCollection().
// Get and Set are the indexer's read and write.
template <class TKey, class TValue>
class ObservableDictionary : private ObservableList<std::shared_ptr<ObservableKeyValuePair<TKey, TValue>>> {
public:
    using Pair = ObservableKeyValuePair<TKey, TValue>;
    using Collection = ObservableList<std::shared_ptr<Pair>>;
    using KeyValue = std::pair<TKey, TValue>;
    using Listener = Action<const TKey&, const TValue&>;

    // Add and remove listeners here directly, or with Subscribe and UnSubscribe.
    Event<const TKey&, const TValue&> KeyModified;

    ObservableDictionary() = default;

    Collection& ThisAsCollection() { return *this; }
    const Collection& ThisAsCollection() const { return *this; }

    // Count, Clear and indexing by position are the list's. Clear raises one reset notice and no KeyModified.
    using Collection::At;
    using Collection::Clear;
    using Collection::Count;

    // Throws std::invalid_argument "Key not found" when the key is absent.
    TValue Get(const TKey& key) const {
        std::shared_ptr<Pair> pair = GetKvpByTheKey(key);
        if (!pair) {
            throw std::invalid_argument("Key not found");
        }
        return pair->Value();
    }

    // An absent key is added. A present key gets the value written to its pair and then KeyModified, with no
    // list notice; both also when the value is unchanged.
    void Set(TKey key, TValue value) {
        if (!ContainsKey(key)) {
            Add(std::move(key), std::move(value));
            return;
        }
        GetKvpByTheKey(key)->SetValue(value);
        KeyModified.Invoke(key, value);
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(Count());
        for (const auto& pair : Items()) {
            keys.push_back(pair->Key());
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(Count());
        for (const auto& pair : Items()) {
            values.push_back(pair->Value());
        }
        return values;
    }

    bool ContainsKey(const TKey& key) const { return GetKvpByTheKey(key) != nullptr; }

    // Throws std::invalid_argument "The dictionary already contains the key" when it does, changing nothing.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("The dictionary already contains the key");
        }
        auto pair = std::make_shared<Pair>();
        pair->SetKey(key);
        pair->SetValue(value);
        Collection::Add(std::move(pair));
        KeyModified.Invoke(key, value);
    }

    void Add(const KeyValue& entry) { Add(entry.first, entry.second); }

    // Removes every pair of the key, each with a remove notice and then KeyModified with the key and the
    // default value. True when there was one.
    bool Remove(const TKey& key) {
        std::vector<std::shared_ptr<Pair>> matching;
        for (const auto& pair : Items()) {
            if (pair->Key() == key) {
                matching.push_back(pair);
            }
        }
        for (const auto& pair : matching) {
            Collection::Remove(pair);
            KeyModified.Invoke(pair->Key(), TValue{});
        }
        return !matching.empty();
    }

    // Removes the key's pair only when it holds the given value; raises no KeyModified.
    bool Remove(const KeyValue& entry) {
        std::shared_ptr<Pair> pair = GetKvpByTheKey(entry.first);
        if (!pair || !(pair->Value() == entry.second)) {
            return false;
        }
        return Collection::Remove(pair);
    }

    // The key's value, or false and the default value.
    bool TryGetValue(const TKey& key, TValue& value) const {
        std::shared_ptr<Pair> pair = GetKvpByTheKey(key);
        if (!pair) {
            value = TValue{};
            return false;
        }
        value = pair->Value();
        return true;
    }

    bool IsReadOnly() const { return false; }

    bool Contains(const KeyValue& entry) const {
        std::shared_ptr<Pair> pair = GetKvpByTheKey(entry.first);
        return pair && pair->Value() == entry.second;
    }

    void CopyTo(std::vector<KeyValue>& /*array*/, size_t /*arrayIndex*/) const {
        throw std::logic_error("CopyTo is not implemented");
    }

    // Copies of the entries taken now, so the dictionary may change while they are walked:
    //   for (auto& [key, value] : dictionary.GetEnumerator()) { ... }
    std::vector<KeyValue> GetEnumerator() const {
        std::vector<KeyValue> entries;
        entries.reserve(Count());
        for (const auto& pair : Items()) {
            entries.emplace_back(pair->Key(), pair->Value());
        }
        return entries;
    }

    // Raises KeyModified with the key's current value; false, raising nothing, when the key is absent.
    bool ForceUpdate(const TKey& key) {
        std::shared_ptr<Pair> pair = GetKvpByTheKey(key);
        if (!pair) {
            return false;
        }
        TValue value = pair->Value();
        KeyModified.Invoke(key, value);
        return true;
    }

    // With execute, then calls this listener alone once per entry of a snapshot, in order.
    void Subscribe(Listener listener, bool execute = false) {
        if (!listener) {
            return;
        }
        KeyModified.Add(listener);
        if (!execute) {
            return;
        }
        for (const auto& [key, value] : GetEnumerator()) {
            listener(key, value);
        }
    }

    // Removes the most recent registration equal to the listener (a newly made one for the same target and
    // handler will do).
    void UnSubscribe(const Listener& listener) { KeyModified.Remove(listener); }

    // The first pair of the key, shared with the dictionary; null when absent.
    std::shared_ptr<Pair> GetKvpByTheKey(const TKey& key) const {
        for (const auto& pair : Items()) {
            if (pair->Key() == key) {
                return pair;
            }
        }
        return nullptr;
    }

private:
    const Collection& Items() const { return *this; }
};

}  // namespace game
