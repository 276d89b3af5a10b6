#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Core/Pools/PoolErrors.h"
#include "Source/Core/Pools/PoolLiveness.h"

namespace game {

// The released views, one first-in-first-out queue per template file name. A view that has been destroyed
// meanwhile (or is about to be, at the end of the frame) is dropped when a request meets it.
class UnitPool {
public:
    // Creates the queue of that name when absent, then appends the view.
    void AddViewByName(const std::string& name, AbstractBaseView* view);

    // The oldest usable view of the queue, removed from it; nullptr when there is none. A view of another
    // class than T throws PoolCastError and stays queued.
    template <class T>
    T* GetViewByName(const std::string& name) {
        auto it = _viewPoolDict.find(name);
        if (it == _viewPoolDict.end()) {
            return nullptr;
        }
        auto& queue = it->second;
        while (!queue.empty()) {
            if (!IsUsableCopy(queue.front())) {
                queue.pop_front();
                continue;
            }
            AbstractBaseView* view = queue.front().Get();
            T* typed = dynamic_cast<T*>(view);
            if (!typed) {
                throw PoolCastError(fmt::format("The pooled view '{}' is a {}, not a {}", view->PrefabName(),
                                                engine::TypeName(typeid(*view)), engine::TypeName<T>()));
            }
            queue.pop_front();
            return typed;
        }
        return nullptr;
    }

    // Removes every occurrence of the view from the queue of that name.
    void RemoveFromPool(const std::string& name, const AbstractBaseView* view);

    // Every live queued view, queue by queue in name order, as T (nullptr for a view of another class);
    // then forgets them all.
    template <class T>
    std::vector<T*> GetAndRemoveFromPool() {
        std::vector<T*> out;
        for (auto& [name, queue] : _viewPoolDict) {
            for (const auto& view : queue) {
                if (AbstractBaseView* live = view.Get()) {
                    out.push_back(dynamic_cast<T*>(live));
                }
            }
        }
        _viewPoolDict.clear();
        return out;
    }

    // The number of views queued under the name, dead ones not yet dropped included.
    size_t Count(const std::string& name) const;

private:
    std::map<std::string, std::deque<engine::Ref<AbstractBaseView>>, std::less<>> _viewPoolDict;
};

}  // namespace game
