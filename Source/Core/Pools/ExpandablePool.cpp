/*
 * Routes each request to the MonoPool of the template concerned and creates that pool on first
 * use. Warming and spawning find it by the template's instance id, releasing by the clone's
 * address. The address lookup is filled from the inner pool's OnWarm, and one-shot handlers are
 * run from its OnRelease, so both depend on the subscriptions made when the pool is created.
 */
#include "Source/Core/Pools/ExpandablePool.h"

#include <iterator>
#include <utility>

namespace game {

ExpandablePool::ExpandablePool(engine::Transform* container, Handler overrideReleaseAction)
    : _container(container), _overrideReleaseAction(std::move(overrideReleaseAction)) {}

void ExpandablePool::Warm(const engine::Component& prefab, int count) {
    MonoPool& pool = PoolFor(prefab);
    for (int i = 0; i < count; ++i) {
        pool.Warm();
    }
}

bool ExpandablePool::Release(IMonoPoolObject* clone) {
    if (!clone) {
        return false;
    }
    auto it = _cloneLookup.find(clone);
    // A destroyed clone's address can still be in the map, so the entry's Ref is asked before
    // anything is called on the clone.
    if (it == _cloneLookup.end() || !it->second.Clone.IsAlive()) {
        return false;
    }
    bool released = it->second.Pool->Release(clone);
    OnAfterRelease.Invoke(clone);
    return released;
}

void ExpandablePool::ReleaseAll() {
    // The pools are listed first, so one created by a release callback is not visited in this
    // pass. The raw pointers stay valid because entries are never erased from _poolLookup.
    std::vector<MonoPool*> pools;
    pools.reserve(_poolLookup.size());
    for (auto& [id, entry] : _poolLookup) {
        pools.push_back(entry.Pool.get());
    }
    for (MonoPool* pool : pools) {
        pool->ReleaseAll();
    }
}

void ExpandablePool::AddReleaseHandler(IMonoPoolObject* clone, Handler handler) {
    if (!clone || !handler) {
        return;
    }
    _onReleaseEvents[clone].push_back(std::move(handler));
}

int ExpandablePool::GetSpawnedCount(const engine::Component& prefab) {
    // Searches without PoolFor, so asking for a count does not create a pool.
    auto it = _poolLookup.find(prefab.GetInstanceId());
    return it == _poolLookup.end() ? 0 : it->second.Pool->GetSpawnedCount();
}

MonoPool& ExpandablePool::PoolFor(const engine::Component& prefab) {
    auto it = _poolLookup.find(prefab.GetInstanceId());
    if (it != _poolLookup.end()) {
        return *it->second.Pool;
    }
    return CreatePoolForPrefab(prefab);
}

IMonoPoolObject* ExpandablePool::InstantiateFromPrefab(const engine::Ref<engine::Component>& prefab) {
    if (!prefab) {
        return nullptr;
    }
    return MonoPool::MakeClone(*prefab, Container());
}

MonoPool& ExpandablePool::CreatePoolForPrefab(const engine::Component& prefab) {
    // The factory holds a Ref to the template, not a copy. Once that Ref is empty the factory
    // returns nullptr, and MonoPool::Warm throws MissingObjectError.
    engine::Ref<engine::Component> prefabRef(const_cast<engine::Component*>(&prefab));
    auto pool = std::make_unique<MonoPool>(
        Container(), [this, prefabRef] { return InstantiateFromPrefab(prefabRef); }, _overrideReleaseAction);
    // Moving the unique_ptr into the entry below does not move the MonoPool itself, so this
    // pointer stays good for the clone entries.
    MonoPool* raw = pool.get();
    pool->OnWarm.Add(Handler(this, [this, raw](IMonoPoolObject* clone) {
        // Must precede the insertion. If the new clone reuses a destroyed clone's address, the old
        // handlers are dropped here; inserted first, the new clone would make that address look
        // live and inherit them.
        ForgetDestroyedClones();
        engine::Component& component = MonoPool::ComponentOf(clone);
        _cloneLookup.insert_or_assign(clone, CloneEntry{engine::Ref<engine::Component>(&component), raw});
    }));
    pool->OnRelease.Add(Handler(this, [this](IMonoPoolObject* clone) {
        auto it = _onReleaseEvents.find(clone);
        if (it == _onReleaseEvents.end()) {
            return;
        }
        // Taken out before the calls, so each runs once and one added meanwhile waits for the next release.
        std::vector<Handler> handlers = std::move(it->second);
        _onReleaseEvents.erase(it);
        for (const Handler& handler : handlers) {
            handler(clone);
        }
    }));
    auto& entry = _poolLookup[prefab.GetInstanceId()];
    entry = PoolEntry{std::move(prefabRef), std::move(pool)};
    return *entry.Pool;
}

void ExpandablePool::ForgetDestroyedClones() {
    for (auto it = _cloneLookup.begin(); it != _cloneLookup.end();) {
        it = it->second.Clone.IsAlive() ? std::next(it) : _cloneLookup.erase(it);
    }
    // Handlers of clones that are gone, or of objects never made here, would never run.
    for (auto it = _onReleaseEvents.begin(); it != _onReleaseEvents.end();) {
        it = _cloneLookup.count(it->first) ? std::next(it) : _onReleaseEvents.erase(it);
    }
}

}  // namespace game
