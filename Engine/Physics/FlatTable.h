#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Values by 64-bit key in flat arrays (open addressing, linear probing), for lookups made many times a
// frame. Pointers and references to values stay good until the next insertion or Filter.
template <class T>
class FlatTable {
public:
    T* Find(uint64_t key) {
        if (_keys.empty()) {
            return nullptr;
        }
        size_t mask = _keys.size() - 1;
        for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
            if (!_used[i]) {
                return nullptr;
            }
            if (_keys[i] == key) {
                return &_values[i];
            }
        }
    }

    // The value of the key, a new default one when there was none.
    T& At(uint64_t key) {
        if ((_count + 1) * 2 > _keys.size()) {
            Rehash(_keys.empty() ? 64 : _keys.size() * 2, [](uint64_t, const T&) { return true; });
        }
        size_t mask = _keys.size() - 1;
        for (size_t i = Slot(key, mask);; i = (i + 1) & mask) {
            if (!_used[i]) {
                _used[i] = 1;
                _keys[i] = key;
                ++_count;
                return _values[i];
            }
            if (_keys[i] == key) {
                return _values[i];
            }
        }
    }

    // Keeps the entries for which keep(key, value) holds.
    template <class Keep>
    void Filter(Keep&& keep) {
        Rehash(_keys.empty() ? 64 : _keys.size(), keep);
    }

    size_t Size() const { return _count; }

    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (_used[i]) {
                f(_keys[i], _values[i]);
            }
        }
    }

    void Clear() {
        _keys.clear();
        _used.clear();
        _values.clear();
        _count = 0;
    }

private:
    static size_t Slot(uint64_t key, size_t mask) {
        uint64_t h = (key ^ (key >> 31)) * 0x9E3779B97F4A7C15ULL;
        return size_t(h ^ (h >> 29)) & mask;
    }

    template <class Keep>
    void Rehash(size_t size, Keep&& keep) {
        std::vector<uint64_t> keys = std::move(_keys);
        std::vector<uint8_t> used = std::move(_used);
        std::vector<T> values = std::move(_values);
        _keys.assign(size, 0);
        _used.assign(size, 0);
        _values.assign(size, T());
        _count = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (used[i] && keep(keys[i], values[i])) {
                At(keys[i]) = std::move(values[i]);
            }
        }
    }

    std::vector<uint64_t> _keys;
    std::vector<uint8_t> _used;
    std::vector<T> _values;
    size_t _count = 0;
};

}  // namespace engine
