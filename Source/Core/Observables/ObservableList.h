#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Source/Core/Event.h"

namespace game {

enum class CollectionChangeKind { Add, Remove, Replace, Move, Reset };

// One change of an observable list. Add: NewItems at NewIndex. Remove: OldItems from OldIndex.
// Replace: OldItems by NewItems at NewIndex (== OldIndex). Move: the item (in both lists) from OldIndex to
// NewIndex. Reset: the list was emptied; no items, no indices.
template <class T>
struct CollectionChange {
    CollectionChangeKind Kind = CollectionChangeKind::Reset;
    std::vector<T> NewItems;
    std::vector<T> OldItems;
    std::optional<size_t> NewIndex;
    std::optional<size_t> OldIndex;
};

// An ordered list that tells its listeners of every change. After the change is made, the property
// listeners hear "Count" (on insert, removal and reset) and "Item[]", then the collection listeners hear
// the change.
// Listeners are called as Event calls them: the ones registered when the notice starts, and a failing
// listener's exception reaches the caller with the change already made.
template <class T>
class ObservableList {
public:
    using Change = CollectionChange<T>;
    using CollectionListener = Action<ObservableList*, const Change&>;
    using PropertyListener = Action<ObservableList*, std::string_view>;

    static constexpr std::string_view CountProperty = "Count";
    static constexpr std::string_view IndexerProperty = "Item[]";

    Event<ObservableList*, const Change&> CollectionChanged;
    Event<ObservableList*, std::string_view> PropertyChanged;

    ObservableList() = default;
    // Listeners are bound to this instance, so the list is neither copied nor moved.
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    size_t Count() const { return _items.size(); }

    const T& At(size_t index) const {
        CheckIndex(index, _items.size());
        return _items[index];
    }

    void Add(T item) { Insert(_items.size(), std::move(item)); }

    // index may be Count(), which appends.
    void Insert(size_t index, T item) {
        CheckIndex(index, _items.size() + 1);
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), item);
        Change change;
        change.Kind = CollectionChangeKind::Add;
        change.NewItems.push_back(std::move(item));
        change.NewIndex = index;
        NotifyCountAndItems();
        CollectionChanged.Invoke(this, change);
    }

    void RemoveAt(size_t index) {
        CheckIndex(index, _items.size());
        Change change;
        change.Kind = CollectionChangeKind::Remove;
        change.OldItems.push_back(std::move(_items[index]));
        change.OldIndex = index;
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        NotifyCountAndItems();
        CollectionChanged.Invoke(this, change);
    }

    // Removes the first item equal to the given one; false when there is none.
    bool Remove(const T& item) {
        for (size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    void Set(size_t index, T item) {
        CheckIndex(index, _items.size());
        Change change;
        change.Kind = CollectionChangeKind::Replace;
        change.OldItems.push_back(std::exchange(_items[index], item));
        change.NewItems.push_back(std::move(item));
        change.NewIndex = index;
        change.OldIndex = index;
        PropertyChanged.Invoke(this, IndexerProperty);
        CollectionChanged.Invoke(this, change);
    }

    // Takes the item out at oldIndex and puts it back so that it ends up at newIndex.
    void Move(size_t oldIndex, size_t newIndex) {
        CheckIndex(oldIndex, _items.size());
        CheckIndex(newIndex, _items.size());
        T item = std::move(_items[oldIndex]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
        Change change;
        change.Kind = CollectionChangeKind::Move;
        change.NewItems.push_back(item);
        change.OldItems.push_back(std::move(item));
        change.NewIndex = newIndex;
        change.OldIndex = oldIndex;
        PropertyChanged.Invoke(this, IndexerProperty);
        CollectionChanged.Invoke(this, change);
    }

    // One reset notice, also when the list was already empty.
    void Clear() {
        _items.clear();
        NotifyCountAndItems();
        CollectionChanged.Invoke(this, Change{});
    }

    // Walks the live items: do not change the list while walking it.
    auto begin() const { return _items.cbegin(); }
    auto end() const { return _items.cend(); }

private:
    static void CheckIndex(size_t index, size_t limit) {
        if (index >= limit) {
            throw std::out_of_range(fmt::format("Index {} is out of range (limit {})", index, limit));
        }
    }

    void NotifyCountAndItems() {
        PropertyChanged.Invoke(this, CountProperty);
        PropertyChanged.Invoke(this, IndexerProperty);
    }

    std::vector<T> _items;
};

}  // namespace game
