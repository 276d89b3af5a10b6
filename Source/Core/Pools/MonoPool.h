#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/IMonoPoolObject.h"

namespace game {

// The clones of one template. It grows by one clone whenever a spawn finds none at rest and never shrinks;
// a clone destroyed from outside is dropped when met and never handed out again. Main thread only.
class MonoPool {
public:
    // Makes one new clone (a component implementing IMonoPoolObject); nullptr when it can't.
    using Factory = std::function<IMonoPoolObject*()>;

    // The override action, when set, replaces the deactivation of a released clone.
    MonoPool(engine::Transform* container, Factory warmFunc,
             Action<IMonoPoolObject*> overrideReleaseAction = {});
    // Clones of the template component, made under the container in its local placement.
    MonoPool(engine::Transform* container, const engine::Component& prefab);

    MonoPool(const MonoPool&) = delete;
    MonoPool& operator=(const MonoPool&) = delete;

    // Raised for each clone the factory makes.
    Event<IMonoPoolObject*> OnWarm;
    // Raised after each release that took the clone back.
    Event<IMonoPoolObject*> OnRelease;

    // Makes one clone and puts it to rest (its object inactive). Throws MissingObjectError when the factory
    // makes nothing.
    void Warm();
    // The clone at rest longest (one is made when none is), activated; its OnSpawnFromPool is called when
    // callOnSpawn.
    IMonoPoolObject* Spawn(bool callOnSpawn);
    // False, changing nothing, when the clone is already at rest.
    bool Release(IMonoPoolObject* clone);
    void ReleaseAll();
    int GetSpawnedCount();

    // The component behind a clone.
    static engine::Component& ComponentOf(IMonoPoolObject* clone);
    // A copy of the template's object under the container (its local placement kept), as the copy's
    // poolable component; nullptr, with the copy discarded, when it has none or no copy could be made.
    static IMonoPoolObject* MakeClone(const engine::Component& prefab, engine::Transform* container);

private:
    struct Entry {
        IMonoPoolObject* Clone;
        engine::Ref<engine::Component> Component;
    };

    template <class List>
    static void DropDead(List& list);
    // Entries of destroyed clones never match, so a new object at a freed address is not taken for one.
    template <class List>
    static typename List::iterator FindIn(List& list, const IMonoPoolObject* clone);

    void PutToRest(const Entry& entry);
    // Removes and returns the clone at rest longest.
    Entry TakeFromRest();

    engine::Ref<engine::Transform> _container;
    Factory _warmFunc;
    std::vector<Entry> _spawnedClones;
    std::deque<Entry> _pooledClones;
    // The clones at rest by address, for the release check.
    std::unordered_map<const IMonoPoolObject*, engine::Ref<engine::Component>> _atRest;
    Action<IMonoPoolObject*> _overrideReleaseAction;
};

}  // namespace game
