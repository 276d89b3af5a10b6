#pragma once

#include <type_traits>
#include <utility>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Pools/IMonoPoolObject.h"

namespace game {

// The front the game spawns and releases poolable components through: the shared pool once it has woken,
// plain unpooled copies before.
class ObjectPoolExtensions {
public:
    ObjectPoolExtensions() = delete;

    // nullptr when no copy could be made (logged by Instantiate).
    template <class T>
    requires std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IMonoPoolObject, T>
    static T* Spawn(const T& prefab, engine::Vector3 position, engine::Quaternion rotation) {
        if (CommonLocalPool* pool = ReadyPool()) {
            return pool->Spawn(prefab, position, rotation);
        }
        T* copy = engine::Instantiate(prefab).Get();
        if (copy) {
            copy->GetTransform().SetPosition(position);
            copy->GetTransform().SetRotation(rotation);
        }
        return copy;
    }

    // Euler angles in degrees.
    template <class T>
    static T* Spawn(const T& prefab, engine::Vector3 position, engine::Vector3 eulerAngles) {
        return Spawn(prefab, position, engine::Quaternion::Euler(eulerAngles));
    }

    template <class T>
    static T* Spawn(const T& prefab, engine::Vector3 position) {
        return Spawn(prefab, position, engine::Quaternion::Identity());
    }

    template <class T>
    static T* Spawn(const T& prefab) {
        return Spawn(prefab, engine::Vector3::Zero(), engine::Quaternion::Identity());
    }

    // Into the shared pool once it has woken; else nothing.
    static void Release(IMonoPoolObject* clone) {
        if (CommonLocalPool* pool = ReadyPool()) {
            pool->Release(clone);
        }
    }

    // Only when the shared pool is already known (no search of the scene).
    static void AddOnReleaseHandler(IMonoPoolObject* clone, ExpandablePool::Handler handler) {
        if (CommonLocalPool::HasInstance()) {
            CommonLocalPool::Instance()->AddReleaseHandler(clone, std::move(handler));
        }
    }

private:
    static CommonLocalPool* ReadyPool() {
        CommonLocalPool* pool = CommonLocalPool::Instance();
        return pool && CommonLocalPool::AwakeDone() && pool->GetPool() ? pool : nullptr;
    }
};

}  // namespace game
