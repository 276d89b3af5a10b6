/*
 * Adds, removes and counts released views in queues kept by template name.
 */
#include "Source/Core/Pools/UnitPool.h"

#include <algorithm>

namespace game {

void UnitPool::AddViewByName(const std::string& name, AbstractBaseView* view) {
    _viewPoolDict[name].emplace_back(view);
}

void UnitPool::RemoveFromPool(const std::string& name, const AbstractBaseView* view) {
    auto it = _viewPoolDict.find(name);
    if (it == _viewPoolDict.end()) {
        return;
    }
    auto& queue = it->second;
    // Removing A from [A, dead, B, A] leaves [B]. A queue emptied this way stays in the map and
    // counts as 0.
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [view](const engine::Ref<AbstractBaseView>& queued) {
                                   // A dead entry reads as nullptr; it goes too.
                                   return queued.Get() == view || !queued.IsAlive();
                               }),
                queue.end());
}

size_t UnitPool::Count(const std::string& name) const {
    // Uses find because operator[] would create a queue for an unknown name.
    auto it = _viewPoolDict.find(name);
    return it == _viewPoolDict.end() ? 0 : it->second.size();
}

}  // namespace game
