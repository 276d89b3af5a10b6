#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Random.h"

namespace game {

class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    template <class T>
    using Condition = std::function<bool(const std::type_identity_t<T>&)>;

    // True when there is no collection or it is empty.
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const std::shared_ptr<C>& collection) {
        return !collection || collection->empty();
    }

    // Appends the item unless an equal one is there already; true when it was appended.
    template <class T>
    static bool AddIfUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) {
            return false;
        }
        list.push_back(item);
        return true;
    }

    // A random element of the whole list (of those meeting the condition, when one is given); the type's
    // default when there is none.
    template <class T>
    static T GetRandom(const std::vector<T>& list, const Condition<T>& condition = {}) {
        return GetRandom(list, 0, static_cast<int>(list.size()), condition);
    }

    // A random element with an index in [startInd, endInd) among the candidates (the elements meeting the
    // condition, when one is given, else the list), bounds clamped to [0, count]; equal bounds give the
    // element at startInd. The type's default when there are no candidates or the index is past the end.
    template <class T>
    static T GetRandom(const std::vector<T>& list, int startInd, int endInd,
                       const Condition<T>& condition = {}) {
        std::vector<T> filtered;
        const std::vector<T>* candidates = &list;
        if (condition) {
            for (const T& item : list) {
                if (condition(item)) {
                    filtered.push_back(item);
                }
            }
            candidates = &filtered;
        }
        if (candidates->empty()) {
            return T{};
        }
        const int count = static_cast<int>(candidates->size());
        startInd = std::clamp(startInd, 0, count);
        endInd = std::clamp(endInd, 0, count);
        const int index = engine::Random::Range(startInd, endInd);
        // Equal bounds at the end of the list name no element.
        if (index < 0 || index >= count) {
            return T{};
        }
        return (*candidates)[static_cast<size_t>(index)];
    }

    // The element at the index when it is in range, else the type's default.
    template <class T>
    static T GetItemIfHasIndex(const std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            return T{};
        }
        return list[static_cast<size_t>(index)];
    }

    // The index after (next) or before the current one, wrapping at both ends; 0 for an empty list.
    template <class T>
    static int GetNextIndex(const std::vector<T>& list, int currentIndex, bool next) {
        const int count = static_cast<int>(list.size());
        if (count == 0) {
            return 0;
        }
        if (next) {
            int index = currentIndex + 1;
            return index >= count ? 0 : index;
        }
        int index = currentIndex - 1;
        return index < 0 ? count - 1 : index;
    }
};

}  // namespace game
