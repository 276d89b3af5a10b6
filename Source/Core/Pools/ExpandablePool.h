#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Action.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/IMonoPoolObject.h"
#include "Source/Core/Pools/MonoPool.h"
#include "Source/Core/Pools/PoolErrors.h"

namespace game {

// One MonoPool per template component, clones made under one container; it knows which pool each clone
// came from, and runs one-shot release handlers added to a clone. Main thread only.
class ExpandablePool {
public:
    using Handler = Action<IMonoPoolObject*>;

    explicit ExpandablePool(engine::Transform* container, Handler overrideReleaseAction = {});
    ExpandablePool(const ExpandablePool&) = delete;
    ExpandablePool& operator=(const ExpandablePool&) = delete;

    engine::Transform* Container() const { return _container.Get(); }

    // Raised after every release of a clone made here, whatever the release returned.
    Event<IMonoPoolObject*> OnAfterRelease;

    // Makes count clones of the template ahead of need.
    void Warm(const engine::Component& prefab, int count = 1);

    // A clone of the template at that world position and rotation; its OnSpawnFromPool runs once it is
    // placed. Throws PoolCastError when the clone is not a T.
    template <class T>
    T* Spawn(const T& prefab, engine::Vector3 position, engine::Quaternion rotation) {
        IMonoPoolObject* clone = PoolFor(prefab).Spawn(false);
        engine::Component& component = MonoPool::ComponentOf(clone);
        T* typed = dynamic_cast<T*>(&component);
        if (!typed) {
            throw PoolCastError(fmt::format("The pooled clone '{}' is a {}, not a {}",
                                            component.GetSceneObject().Name(),
                                            engine::TypeName(typeid(component)), engine::TypeName<T>()));
        }
        engine::Transform& transform = component.GetTransform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        clone->OnSpawnFromPool();
        return typed;
    }
    template <class T>
    T* Spawn(const T& prefab) {
        return Spawn(prefab, engine::Vector3::Zero(), engine::Quaternion::Identity());
    }

    // False, raising nothing, for an object not made here.
    bool Release(IMonoPoolObject* clone);
    // Every clone handed out, of every template, goes back; OnAfterRelease is not raised.
    void ReleaseAll();
    // Called with the clone at its next release only.
    void AddReleaseHandler(IMonoPoolObject* clone, Handler handler);
    // 0 for a template that never spawned.
    int GetSpawnedCount(const engine::Component& prefab);

private:
    struct PoolEntry {
        engine::Ref<engine::Component> Prefab;
        std::unique_ptr<MonoPool> Pool;
    };
    struct CloneEntry {
        engine::Ref<engine::Component> Clone;
        MonoPool* Pool;
    };

    MonoPool& PoolFor(const engine::Component& prefab);
    IMonoPoolObject* InstantiateFromPrefab(const engine::Ref<engine::Component>& prefab);
    MonoPool& CreatePoolForPrefab(const engine::Component& prefab);
    void ForgetDestroyedClones();

    engine::Ref<engine::Transform> _container;
    // Templates by instance id, which no other object ever takes.
    std::map<uint64_t, PoolEntry> _poolLookup;
    // Clones by address, so a destroyed one is recognised without touching it; a new clone at a freed
    // address replaces the dead entry when it is made.
    std::unordered_map<const IMonoPoolObject*, CloneEntry> _cloneLookup;
    std::unordered_map<const IMonoPoolObject*, std::vector<Handler>> _onReleaseEvents;
    Handler _overrideReleaseAction;
};

}  // namespace game
