/*
 * Moves the clones of one template between a list of those handed out and a queue of those at
 * rest. Warm adds a new clone to the queue, Spawn takes from its front and warms when it is empty,
 * and Release appends to its back. _atRest mirrors the queue by address, so a repeated release is
 * refused without a scan. Callbacks can re-enter the pool, so the lists are updated before a
 * callback runs.
 */
#include "Source/Core/Pools/MonoPool.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/PoolLiveness.h"

namespace game {

IMonoPoolObject* MonoPool::MakeClone(const engine::Component& prefab, engine::Transform* container) {
    engine::SceneObject* parent = container ? &container->GetSceneObject() : nullptr;
    engine::Ref<engine::Component> copy = engine::Instantiate(prefab, parent);
    if (!copy) {
        return nullptr;
    }
    // The copied component itself is preferred; another poolable component on the same object is
    // looked for only when the copy is not poolable.
    if (auto* poolable = dynamic_cast<IMonoPoolObject*>(copy.Get())) {
        return poolable;
    }
    auto* poolable = copy->GetSceneObject().GetComponent<IMonoPoolObject>();
    if (!poolable) {
        engine::Log::Error(fmt::format("The pool template '{}' has no poolable component", prefab.GetName()),
                           &prefab);
        engine::DestroyImmediate(&copy->GetSceneObject());
    }
    return poolable;
}

MonoPool::MonoPool(engine::Transform* container, Factory warmFunc,
                   Action<IMonoPoolObject*> overrideReleaseAction)
    : _container(container),
      _warmFunc(std::move(warmFunc)),
      _overrideReleaseAction(std::move(overrideReleaseAction)) {}

MonoPool::MonoPool(engine::Transform* container, const engine::Component& prefab)
    : MonoPool(container, Factory{}) {
    // Set in the body because the lambda copies _container, which the delegated constructor has
    // initialised by now. It captures Refs, so a template or container that goes away reads as
    // null.
    _warmFunc = [prefab = engine::Ref<engine::Component>(const_cast<engine::Component*>(&prefab)),
                 parent = _container]() -> IMonoPoolObject* {
        return prefab ? MakeClone(*prefab, parent.Get()) : nullptr;
    };
}

engine::Component& MonoPool::ComponentOf(IMonoPoolObject* clone) {
    auto* component = dynamic_cast<engine::Component*>(clone);
    if (!component) {
        throw std::invalid_argument("Pooled clones are components");
    }
    return *component;
}

template <class List>
void MonoPool::DropDead(List& list) {
    // remove_if keeps the order of the survivors, so the resting queue stays first in, first out.
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.Component.IsAlive(); }),
        list.end());
}

template <class List>
typename List::iterator MonoPool::FindIn(List& list, const IMonoPoolObject* clone) {
    return std::find_if(list.begin(), list.end(),
                        [clone](const Entry& e) { return e.Clone == clone && e.Component.IsAlive(); });
}

void MonoPool::Warm() {
    IMonoPoolObject* clone = _warmFunc ? _warmFunc() : nullptr;
    if (!clone) {
        throw engine::MissingObjectError("The pool's factory made no clone");
    }
    engine::Component& component = ComponentOf(clone);
    // Growth is a convenient point to purge, so entries of destroyed clones do not pile up among
    // the spawned ones.
    DropDead(_spawnedClones);
    PutToRest({clone, engine::Ref<engine::Component>(&component)});
    OnWarm.Invoke(clone);
    // An OnWarm handler may have destroyed the clone, so its object is touched only if it is still
    // alive.
    if (component.IsAlive()) {
        component.GetSceneObject().SetActive(false);
    }
}

IMonoPoolObject* MonoPool::Spawn(bool callOnSpawn) {
    // A clone destroyed from outside while at rest is never handed out again.
    while (!_pooledClones.empty() && !IsUsableCopy(_pooledClones.front().Component)) {
        TakeFromRest();
    }
    if (_pooledClones.empty()) {
        Warm();
    }
    Entry entry = TakeFromRest();
    _spawnedClones.push_back(entry);
    entry.Component->GetSceneObject().SetActive(true);
    if (callOnSpawn) {
        entry.Clone->OnSpawnFromPool();
    }
    return entry.Clone;
}

bool MonoPool::Release(IMonoPoolObject* clone) {
    if (!clone) {
        return false;
    }
    // An entry whose Ref is dead does not count, so a new object at a reused address can still be
    // released.
    if (auto rest = _atRest.find(clone); rest != _atRest.end() && rest->second.IsAlive()) {
        return false;
    }
    Entry entry;
    if (auto it = FindIn(_spawnedClones, clone); it != _spawnedClones.end()) {
        entry = *it;
        _spawnedClones.erase(it);
    } else {
        // A clone this pool did not hand out is adopted and later spawned like the others.
        // ComponentOf throws for an object that is not a component, before any list has changed.
        entry = {clone, engine::Ref<engine::Component>(&ComponentOf(clone))};
    }
    // Done before OnReturnToPool, so a callback that releases the same clone again finds it at
    // rest and gets false.
    PutToRest(entry);

    clone->OnReturnToPool();
    // The entry's own Ref is tested because the clone pointer may dangle after the callback.
    if (!entry.Component.IsAlive()) {
        // Destroyed by its own callback: nothing is left to put to rest.
        DropDead(_pooledClones);
        _atRest.erase(clone);
        return true;
    }
    engine::Component& component = *entry.Component;
    if (_overrideReleaseAction) {
        _overrideReleaseAction(clone);
    } else {
        component.GetSceneObject().SetActive(false);
    }
    // Tweens may target the component or its transform, so both are cleared; a survivor could go
    // on changing the clone at rest.
    engine::Tweens::Kill(&component, false);
    engine::Tweens::Kill(&component.GetTransform(), false);
    // When the container is gone, the clone stays under its current parent.
    if (_container) {
        component.GetTransform().SetParent(_container.Get(), false);
    }
    OnRelease.Invoke(clone);
    return true;
}

void MonoPool::ReleaseAll() {
    // Restarts from the front each time because Release erases from this vector and its callbacks
    // may change it, which would invalidate an iterator. Clones spawned by those callbacks are
    // released too.
    while (!_spawnedClones.empty()) {
        if (!_spawnedClones.front().Component.IsAlive()) {
            _spawnedClones.erase(_spawnedClones.begin());
            continue;
        }
        Release(_spawnedClones.front().Clone);
    }
}

void MonoPool::PutToRest(const Entry& entry) {
    _pooledClones.push_back(entry);
    // A dead clone's entry at the same address is replaced.
    _atRest.insert_or_assign(entry.Clone, entry.Component);
}

MonoPool::Entry MonoPool::TakeFromRest() {
    Entry entry = _pooledClones.front();
    _pooledClones.pop_front();
    auto it = _atRest.find(entry.Clone);
    // The mark is removed only if it is dead or belongs to this entry. When a dead A and a newer
    // resting B shared one address, taking A out leaves B's mark in place, so releasing B again is
    // still refused.
    if (it != _atRest.end() && (!it->second.IsAlive() || it->second == entry.Component)) {
        _atRest.erase(it);
    }
    return entry;
}

int MonoPool::GetSpawnedCount() {
    // Purged first, so clones destroyed while handed out are not counted.
    DropDead(_spawnedClones);
    return static_cast<int>(_spawnedClones.size());
}

}  // namespace game
