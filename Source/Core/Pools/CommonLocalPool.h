#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Source/Core/Pools/ExpandablePool.h"
#include "Source/Core/Singletons/MonoSingleton.h"

namespace game {

// The game's shared component pool: a scene object of the content whose own transform holds every clone at
// rest. It exists from its wake on; until then ObjectPoolExtensions makes plain copies.
class CommonLocalPool : public MonoSingleton<CommonLocalPool> {
public:
    void Warm(const engine::Component& prefab, int count = 1) { Pool().Warm(prefab, count); }

    template <class T>
    T* Spawn(const T& prefab, engine::Vector3 position, engine::Quaternion rotation) {
        return Pool().Spawn(prefab, position, rotation);
    }

    bool Release(IMonoPoolObject* clone) { return Pool().Release(clone); }
    void ReleaseAll() { Pool().ReleaseAll(); }
    void AddReleaseHandler(IMonoPoolObject* clone, ExpandablePool::Handler handler) {
        Pool().AddReleaseHandler(clone, std::move(handler));
    }

    // Null before the wake.
    ExpandablePool* GetPool() const { return _pool.get(); }

protected:
    void Init() override;

private:
    ExpandablePool& Pool() {
        if (!_pool) {
            throw engine::MissingObjectError("The common pool has not woken yet");
        }
        return *_pool;
    }

    std::unique_ptr<ExpandablePool> _pool;
};

}  // namespace game
