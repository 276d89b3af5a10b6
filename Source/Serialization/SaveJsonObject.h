#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The object type of the saves' JSON documents: members keep the order of the text (the dictionaries of the
// saved records are written back in that order), and a large object also keeps a hash index of its keys,
// so that reading an object of n members costs O(n) instead of O(n^2). Small objects (every record) are
// searched in place. A key given twice keeps its first place and its last value, as the JSON library's
// own ordered object does.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct SaveJsonObject : std::vector<std::pair<const Key, T>, Allocator> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    // Objects up to this size have no index.
    static constexpr size_type IndexFrom = 16;

    SaveJsonObject() = default;
    explicit SaveJsonObject(const Allocator& alloc) : Container(alloc) {}
    template <class It>
    SaveJsonObject(It first, It last, const Allocator& alloc = Allocator()) : Container(alloc) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }
    SaveJsonObject(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : SaveJsonObject(init.begin(), init.end(), alloc) {}
    SaveJsonObject(const SaveJsonObject&) = default;
    SaveJsonObject(SaveJsonObject&&) = default;
    SaveJsonObject& operator=(const SaveJsonObject& other) {
        if (this != &other) {
            SaveJsonObject copy(other);
            swap(copy);
        }
        return *this;
    }
    SaveJsonObject& operator=(SaveJsonObject&& other) noexcept {
        swap(other);
        return *this;
    }

    void swap(SaveJsonObject& other) noexcept {
        Container::swap(other);
        _index.swap(other._index);
    }

    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (auto found = find(key); found != this->end()) {
            return {found, false};
        }
        Container::emplace_back(std::forward<K>(key), std::forward<T>(value));
        Indexed(this->size() - 1);
        return {std::prev(this->end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K>
    const T& operator[](K&& key) const {
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        auto found = find(key);
        if (found == this->end()) {
            throw std::out_of_range("key not found");
        }
        return found->second;
    }
    template <class K>
    const T& at(const K& key) const {
        return const_cast<SaveJsonObject*>(this)->at(key);
    }

    template <class K>
    iterator find(const K& key) {
        return this->begin() + static_cast<std::ptrdiff_t>(Position(key));
    }
    template <class K>
    const_iterator find(const K& key) const {
        return this->begin() + static_cast<std::ptrdiff_t>(Position(key));
    }

    template <class K>
    size_type count(const K& key) const {
        return Position(key) == this->size() ? 0 : 1;
    }

    template <class K>
    size_type erase(const K& key) {
        auto found = find(key);
        if (found == this->end()) {
            return 0;
        }
        erase(found);
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) {
            return first;
        }
        // The keys are const: the members after the gap are rebuilt in place, as the JSON library's
        // ordered object does.
        const auto gap = std::distance(first, last);
        const auto offset = std::distance(this->begin(), first);
        for (auto it = first; std::next(it, gap) != this->end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, gap))};
        }
        Container::resize(this->size() - static_cast<size_type>(gap));
        Reindex();
        return this->begin() + offset;
    }

    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        if (auto found = find(value.first); found != this->end()) {
            return {found, false};
        }
        Container::push_back(value);
        Indexed(this->size() - 1);
        return {std::prev(this->end()), true};
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    void clear() noexcept {
        Container::clear();
        _index.clear();
    }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // The key's position, or size() when absent.
    template <class K>
    size_type Position(const K& key) const {
        if (!_index.empty()) {
            auto found = _index.find(std::string_view(key));
            return found == _index.end() ? this->size() : found->second;
        }
        for (size_type i = 0; i < this->size(); ++i) {
            if (this->data()[i].first == key) {
                return i;
            }
        }
        return this->size();
    }

    // Call after appending the member at `position`.
    void Indexed(size_type position) {
        if (!_index.empty()) {
            _index.emplace(this->data()[position].first, position);
        } else if (this->size() > IndexFrom) {
            Reindex();
        }
    }

    void Reindex() {
        _index.clear();
        if (this->size() <= IndexFrom) {
            return;
        }
        _index.reserve(this->size());
        for (size_type i = 0; i < this->size(); ++i) {
            _index.emplace(this->data()[i].first, i);
        }
    }

    std::unordered_map<Key, size_type, KeyHash, std::equal_to<>> _index;
};

}  // namespace game
